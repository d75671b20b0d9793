#pragma once
// STUB (to be replaced by the routine implementation): a C++20 coroutine task type.
namespace eng {
class Routine {};
}  // namespace eng
