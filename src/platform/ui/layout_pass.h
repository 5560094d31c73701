#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace dogear {

/// One walk down a tree, which sizes and places only what has changed since the last.
class LayoutPass {
public:
    /// Lays out the subtree and then calls `OnLaidOut`, children before parents.
    static void Run(Element& root);
    [[nodiscard]] static bool IsDue(const Element& root);

private:
    [[nodiscard]] static bool IsStale(const Element& element);
    static void ArrangeAncestors(const Element& element);
    static void Arrange(Element& element);
    static void FitContent(Element& element);
    static void Visit(Element& element, std::vector<Element*>& laidOut);
};

}  // namespace dogear
