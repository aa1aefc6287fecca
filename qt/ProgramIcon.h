#pragma once
// The program's one icon, 32 x 32 in 16 colours, drawn by scripts/draw-icon.

#include <QIcon>
#include <QPixmap>

QPixmap ProgramPixmap();
QIcon ProgramIcon();
