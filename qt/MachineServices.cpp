/*
 * Needs the application object to exist; the slash lets a file name follow the folder directly.
 */
#include "qt/MachineServices.h"

#include <QCoreApplication>

MainServices MachineServices() { return MachineServices(QCoreApplication::applicationDirPath().toStdString() + "/"); }
