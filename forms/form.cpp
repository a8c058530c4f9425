// The part of Form that every platform shares: loading on first use,
// showing, hiding and finding controls by name. Each platform's
// form_impl.h supplies Form::Impl: its window built from the layout, the
// controls by name, centring, showing, hiding and the first focus.
#include "forms/form.h"

#include "form_impl.h"
#include "forms/runtime_error.h"

namespace forms {
namespace {

// The control with this name as the interface the caller wants; a control
// of another kind is as good as none.
template <class Interface>
Interface& ControlAs(Form::Impl& impl, const FormLayout& layout, std::string_view name) {
  auto* control = dynamic_cast<Interface*>(&impl.Control(name));
  if (control == nullptr) RaiseControlNotFound(layout.name, name);
  return *control;
}

}  // namespace

Form::Form(const FormLayout& layout) : layout_(layout) {}

Form::~Form() = default;

void Form::Load() {
  impl_ = std::make_unique<Impl>(*this, layout_);
  HandleLoad();
}

Form::Impl& PlatformWindow(Form& form) {
  if (!form.impl_) form.Load();
  return *form.impl_;
}

void Form::Show() {
  Impl& impl = PlatformWindow(*this);
  if (!impl.shownBefore) {
    impl.shownBefore = true;
    impl.CentreOnScreen();
  }
  if (impl.IsVisible()) return;
  impl.ShowAndActivate();
  impl.FocusFirstControl();
}

bool Form::Visible() const { return impl_ && impl_->IsVisible(); }

void Form::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    PlatformWindow(*this).Hide();
}

Label& Form::LabelNamed(std::string_view name) {
  return ControlAs<Label>(PlatformWindow(*this), layout_, name);
}

OptionButton& Form::OptionNamed(std::string_view name) {
  return ControlAs<OptionButton>(PlatformWindow(*this), layout_, name);
}

}  // namespace forms
