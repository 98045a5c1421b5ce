// The update module's entry point, the only symbol the module exports (see update_module.h).
#include <QtGlobal>

#include "principal/update_check.h"

extern "C" Q_DECL_EXPORT update::Check* caminal_update_new_check(int moduleInterface, const update::UpdateConfig& config,
                                                                 update::UpdateView& view) {
  if (moduleInterface != update::kModuleInterface) return nullptr;
  return new update::UpdateCheck(config, view);
}
