#pragma once
#include <functional>

namespace game {

// A callback with no result: CallBack<> takes nothing, CallBack<T>, CallBack<T, V> and CallBack<T, V, U>
// take one to three values.
template <class... Args>
using CallBack = std::function<void(Args...)>;

}  // namespace game
