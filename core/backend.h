#pragma once

#include <QtGlobal>

// The entry point of a back-end module: the module beside the executable in
// the build tree, or in the lib folder when installed. nullptr when neither
// loads or the module lacks the entry point. A loaded module stays loaded.
QFunctionPointer ResolveBackEnd(const char *moduleName, const char *entryPoint);
