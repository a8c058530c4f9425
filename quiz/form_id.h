#pragma once
// The eleven windows of the quiz: the question pages Form1 to Form10 and the
// result page Form11.

namespace quiz {

enum class FormId { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11 };

inline constexpr int kFormCount = 11;
inline constexpr int kQuestionPageCount = 10;

constexpr int FormNumber(FormId id) { return static_cast<int>(id); }
constexpr FormId QuestionForm(int page) { return static_cast<FormId>(page); }

// The fixed page sequence: each question page leads to the next one, the
// tenth to the result page.
constexpr FormId NextInSequence(FormId id) { return static_cast<FormId>(FormNumber(id) + 1); }

}  // namespace quiz
