/*
 * Win32 definitions of Form and Program that do almost nothing: Show opens a fixed message box,
 * Visible stays false, the control lookups throw, Run returns 0 at once and HasEnded reports true.
 */
#include <windows.h>

#include "forms/form.h"
#include "forms/program.h"
namespace forms {
struct Form::Impl {};
Form::Form(const FormLayout& l) : layout_(l) {}
Form::~Form() = default;
void Form::Show() { MessageBoxW(nullptr, L"x", L"y", MB_OK); }
bool Form::Visible() const { return false; }
void Form::SetVisible(bool) {}
// Both lookups throw a plain int rather than a RuntimeError, so a handler that catches only
// RuntimeError lets it through.
Label& Form::LabelNamed(std::string_view) { throw 1; }
OptionButton& Form::OptionNamed(std::string_view) { throw 1; }
struct Program::Impl {};
Program::Program(int&, char**) {}
Program::~Program() = default;
int Program::Run(Form&) { return 0; }
void Program::Start(Form&) {}
bool Program::HasEnded() const { return true; }
void EndProgram() {}
}  // namespace forms
