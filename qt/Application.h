#pragma once
// The program's name, desktop entry and icon, set once the application object exists.

void IdentifyApplication();
