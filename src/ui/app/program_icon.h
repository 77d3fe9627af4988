// The program's own icon for the title bars of the main window, every tool window and every
// dialog.
#pragma once

#include <QIcon>

namespace vellumo {

// The icon theme's "vellumo-dtp" when it has one (an installed program), otherwise the PNG sizes
// built into the program.
QIcon ProgramIcon();

// Makes the program's icon the application's, which the windows take when they have none of
// their own; the frames of the tool windows showed Qt's logo without it.
void UseProgramIcon();

}  // namespace vellumo
