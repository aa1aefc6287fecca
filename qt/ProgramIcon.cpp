/*
 * Both functions need the application object, without which no QPixmap can be made.
 */
#include "qt/ProgramIcon.h"

#include "qt/icons/bankscriber.xpm"

QPixmap ProgramPixmap() { return QPixmap(bankscriber_xpm); }

QIcon ProgramIcon() { return QIcon(ProgramPixmap()); }
