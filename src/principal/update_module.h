// The data update's network side (the requests to the update server and the signature check of
// what they download) is a module of its own, `libcaminal_update.so` beside the program, loaded the
// first time the user asks for an update. The program does not link the network and TLS libraries:
// a run that never updates never loads them.
//
// The module's one entry point is `caminal_update_new_check` (C linkage); it hands back a `Check`,
// the abstract class below, which the settings panel drives.
#pragma once

#include <QString>
#include <memory>

#include "catalog/reporter.h"
#include "principal/data_update.h"

namespace update {

// One check, as the settings panel drives it.
class Check {
 public:
  virtual ~Check() = default;
  // `ButActualizarClick`: the whole check, reporting to the view it was made with.
  virtual void Start() = 0;
  // Stops a running download; nothing is changed.
  virtual void Cancel() = 0;
  virtual bool Running() const = 0;
};

// Raised whenever `Check`, `UpdateConfig` or `UpdateView` change, so that a module left over from
// another build is refused instead of being called with the wrong layout.
inline constexpr int kModuleInterface = 1;

inline constexpr const char* kModuleFile = "libcaminal_update.so";
inline constexpr const char* kModuleEntry = "caminal_update_new_check";

// The entry point: a new check (the caller owns it), or null when the module was built for another
// interface.
using NewCheckFunction = Check* (*)(int moduleInterface, const UpdateConfig& config, UpdateView& view);

// Finds and loads the module in the program's folder.
class Module {
 public:
  explicit Module(QString programFolder);

  // Where the module is looked for.
  QString Path() const;

  // A new check. The module is loaded the first time and stays loaded. A module that is missing,
  // cannot be loaded (a library it needs is missing) or is of another build is reported through
  // `reporter` as missing files, and the answer is null; nothing else happens.
  std::unique_ptr<Check> NewCheck(const UpdateConfig& config, UpdateView& view, catalog::Reporter& reporter);

 private:
  QString folder_;
  NewCheckFunction newCheck_ = nullptr;
};

}  // namespace update

extern "C" update::Check* caminal_update_new_check(int moduleInterface, const update::UpdateConfig& config,
                                                   update::UpdateView& view);
