#pragma once
// The one shared instance of each of the eleven windows. A cell is filled
// the first time its window is asked for and kept until the program ends;
// the registry never loads, shows or hides a window itself.

#include <array>
#include <memory>

#include "forms/form.h"
#include "quiz/form_id.h"

namespace quiz {

class PageRegistry {
 public:
  PageRegistry();
  ~PageRegistry();
  PageRegistry(const PageRegistry&) = delete;
  PageRegistry& operator=(const PageRegistry&) = delete;

  // The window's one instance, created (neither loaded nor shown) when
  // there is none yet.
  forms::Form& SharedInstance(FormId id);
  bool HasInstance(FormId id) const;

 private:
  std::array<std::unique_ptr<forms::Form>, kFormCount> cells_;
};

}  // namespace quiz
