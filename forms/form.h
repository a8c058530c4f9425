#pragma once
// A window of the forms runtime. A program derives one class per window from
// Form, hands it the window's layout and answers the window's events by
// overriding HandleLoad and HandleClick. The window and its controls are
// built from the layout when the window loads: on the first Show, or the
// first time one of its controls is used; never at construction, so that a
// program can create its windows long before it needs them.
//
// This header carries no type of the toolkit underneath: each platform (Qt
// here) supplies Form::Impl and the control classes in its own sources.

#include <memory>
#include <string>
#include <string_view>

#include "forms/layout.h"

namespace forms {

class Label {
 public:
  virtual ~Label() = default;
  virtual std::string Caption() const = 0;  // the text last set, also when hidden
  virtual void SetCaption(std::string_view text) = 0;
};

class OptionButton {
 public:
  virtual ~OptionButton() = default;
  virtual bool Value() const = 0;  // true while the option is picked
};

class Form {
 public:
  explicit Form(const FormLayout& layout);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Loads the window if it is not loaded (running HandleLoad to its end),
  // then shows it, modeless and without an owner. The first time, the
  // window is centred on the screen; each time, the control with the lowest
  // tab index that can take the focus gets it.
  void Show();
  bool Visible() const;
  // false hides the window; it stays loaded and its controls keep their
  // state. true is Show().
  void SetVisible(bool visible);
  const FormLayout& Layout() const { return layout_; }

  // Controls by their layout name; loads the window first. An unknown name
  // raises the runtime's error.
  Label& LabelNamed(std::string_view name);
  OptionButton& OptionNamed(std::string_view name);

  struct Impl;  // the platform's window and controls

 protected:
  virtual void HandleLoad() {}
  // The Click of the command button with the given name.
  virtual void HandleClick(std::string_view commandName) { (void)commandName; }

 private:
  void Load();
  friend Impl& PlatformWindow(Form& form);

  const FormLayout& layout_;
  std::unique_ptr<Impl> impl_;
};

// The platform side of a loaded form (loading it first), for the platform's
// own sources.
Form::Impl& PlatformWindow(Form& form);

}  // namespace forms
