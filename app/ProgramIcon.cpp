/*
 * Builds pixmap and icon from a compiled-in XPM; QPixmap needs the application object first.
 */
#include "app/ProgramIcon.h"

#include "app/icons/bankscriber.xpm"

QPixmap ProgramPixmap() { return QPixmap(bankscriber_xpm); }

QIcon ProgramIcon() { return QIcon(ProgramPixmap()); }
