#pragma once

#include <optional>
#include <vector>

#include "platform/ui/element.h"

/// The arithmetic of stack and grid layouts. It changes nothing; `LayoutPass` applies what it finds.
namespace dogear::Arrangement {

/// Where a layout puts a child, with y pointing down from the parent's top left corner.
struct Cell {
    Element* child = nullptr;
    Vec2 position{};
    Vec2 size{};
};

/// Whether a layout of its parent would place it.
[[nodiscard]] bool TakesPart(const Element& child);

// The size that an element's layout would like; none if it has no layout.
[[nodiscard]] std::optional<float> Width(const Element& element);
[[nodiscard]] std::optional<float> Height(const Element& element, float width);

[[nodiscard]] std::vector<Cell> Cells(const Element& element);

}  // namespace dogear::Arrangement
