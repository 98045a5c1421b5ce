// Stand-ins for the update module in the loader's tests: a module of another version of the program
// (its entry point refuses the program's interface) and a library without the entry point.
#include <QtGlobal>

#include "principal/update_module.h"

#ifdef CAMINAL_STUB_WITHOUT_ENTRY
extern "C" Q_DECL_EXPORT int caminal_update_something_else() { return 0; }
#else
extern "C" Q_DECL_EXPORT update::Check* caminal_update_new_check(int, const update::UpdateConfig&, update::UpdateView&) {
  return nullptr;
}
#endif
