#pragma once

#include <functional>
#include <type_traits>

namespace dogear::SweetCodeExtension {

/// Calls `action` with the object if there is an action and `when` holds, and gives the object back for chaining: for
/// setting up an element where it is added, with a step that only some cases need.
template <class Object>
Object& Do(Object& object, const std::type_identity_t<std::function<void(Object&)>>& action, bool when = true) {
    if (action && when) action(object);
    return object;
}

}  // namespace dogear::SweetCodeExtension
