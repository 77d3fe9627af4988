/*
 * Builds the program's icon from the icon theme, falling back to PNG resources built in at eight
 * sizes, and makes it the application's default window icon.
 */
#include "app/program_icon.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QIcon BuiltInIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(u":/icons/vellumo-dtp-%1.png"_s.arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon()
{
    return QIcon::fromTheme(u"vellumo-dtp"_s, BuiltInIcon());
}

void UseProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace vellumo
