#pragma once
// The files the installation package holds, relative to the program folder: what uninst may remove
// of an installation whose own list is gone (Installed.h). Not written by hand: PackageFiles.cpp is
// generated into the build folder (build/<preset>/src/setup) by the archive maker,
// `zt_makepackage --list` (package/MakePackage.cpp, run by this folder's CMakeLists.txt), from the
// files of the catalogue folder and the names the build adds to them (the program, uninst and the
// shared runtime in SYS). The package step refuses an archive that holds other files.
#include <QStringList>

namespace Installed {
QStringList packageFiles();
}
