/*
 * Works out where a stack or grid puts its children, and how large the whole would like to be,
 * without writing to any element. Cells takes the element's size as given and divides it, while
 * Width and Height measure from the children up. A stack settles widths first, then the heights
 * that depend on them, then positions. Measuring recurses, because Element answers for its content
 * size by calling Width and Height here.
 */
#include "platform/ui/arrangement.h"

#include <algorithm>

namespace dogear::Arrangement {
namespace {

using CellList = std::vector<Cell>;

// Cells keep the order of the children. A child that takes no part gets no cell, so it leaves no
// gap either.
CellList UnplacedCells(const Element& element) {
    CellList cells;
    for (const auto& child : element.Children()) {
        if (TakesPart(*child)) cells.push_back({.child = child.get()});
    }
    return cells;
}

Vec2 Total(Insets padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

// Three cells with a spacing of 10 have gaps of 20. Without the check for zero, the unsigned count
// - 1 would wrap around to a huge number.
float Gaps(size_t count, float spacing) {
    return count == 0 ? 0 : spacing * static_cast<float>(count - 1);
}

float& Component(Axis axis, Vec2& value) {
    return axis == Axis::Horizontal ? value.x : value.y;
}

/// What a stack needs along `axis`, padding included, if `measure` gives each cell's size.
template <class Measure>
float Extent(const StackLayout& stack, const CellList& cells, Axis axis, Measure measure) {
    // Along the stack's own axis sizes and gaps add up; across it the largest cell decides. Cells
    // of 100 and 60 with a spacing of 10 need 170 along the axis and 100 across, before padding.
    float extent = axis == stack.axis ? Gaps(cells.size(), stack.spacing) : 0;
    for (const Cell& cell : cells)
        extent = axis == stack.axis ? extent + measure(cell) : std::max(extent, measure(cell));
    return extent + Along(axis, Total(stack.padding));
}

float PreferredWidth(const Cell& cell) {
    const LayoutHints& hints = cell.child->GetLayoutHints();
    // A width in the hints wins over the content's, and the requested size is the last resort. The
    // minimum is applied at the end, so it also raises a fixed width.
    const auto width = hints.width ? hints.width : cell.child->ContentWidth();
    return std::max(width.value_or(cell.child->RequestedSize().x), hints.minWidth);
}

/// At the width that the cell has.
float PreferredHeight(const Cell& cell) {
    const LayoutHints& hints = cell.child->GetLayoutHints();
    // The content is measured at cell.size.x, so a caller must have set the cell's width before.
    const auto height = hints.height ? hints.height : cell.child->ContentHeight(cell.size.x);
    return std::max(height.value_or(cell.child->RequestedSize().y), hints.minHeight);
}

/// Only text gives way: a stack can be as narrow as the rest of its children allow.
float SmallestWidth(const Cell& cell) {
    const Element& child = *cell.child;
    const LayoutHints& hints = child.GetLayoutHints();
    if (hints.width || std::holds_alternative<GridLayout>(child.GetLayout())) return PreferredWidth(cell);
    if (const auto* stack = std::get_if<StackLayout>(&child.GetLayout())) {
        // Calls itself for the children of a nested stack, so that the text deep inside can give
        // way while gaps, padding and fixed widths still count.
        return std::max(Extent(*stack, UnplacedCells(child), Axis::Horizontal, SmallestWidth), hints.minWidth);
    }
    return child.ContentWidth() ? hints.minWidth : PreferredWidth(cell);
}

float Flex(const Cell& cell) {
    return cell.child->GetLayoutHints().flex;
}

float Minimum(const Cell& cell, Axis axis) {
    const LayoutHints& hints = cell.child->GetLayoutHints();
    return axis == Axis::Horizontal ? hints.minWidth : hints.minHeight;
}

/// Takes `excess` off the widest cells of a row, so that a long title wraps before a short number does.
void Narrow(CellList& cells, float excess) {
    // Looks for one cap on all widths that saves enough. With widths of 300 and 100 that may
    // shrink freely and an excess of 80, the cap ends near 220: the first cell gives up all 80 and
    // the second keeps its 100.
    std::vector<float> smallest;
    float low = 0;
    float high = 0;
    for (const Cell& cell : cells) {
        // A cell can already be narrower than its smallest width, such as a flexible one held at
        // its minimum. Without the min, the clamp below would get a lower bound above its upper
        // one, which is undefined.
        smallest.push_back(std::min(SmallestWidth(cell), cell.size.x));
        high = std::max(high, cell.size.x);
    }
    const auto widthUnder = [&](float cap, size_t i) { return std::clamp(cap, smallest[i], cells[i].size.x); };

    constexpr int Bisections = 20;
    for (int step = 0; step < Bisections; ++step) {
        const float cap = (low + high) / 2;
        float saved = 0;
        for (size_t i = 0; i < cells.size(); ++i) saved += cells[i].size.x - widthUnder(cap, i);
        (saved >= excess ? low : high) = cap;
    }
    // The lower end is the last cap that saved enough, so the row errs towards too narrow, not too
    // wide. If no cap saved enough, it is still 0 and each cell falls to its smallest width.
    for (size_t i = 0; i < cells.size(); ++i) cells[i].size.x = widthUnder(low, i);
}

/// Gives the flexible cells their shares of `room`, but none less than its minimum.
void ShareOut(std::vector<Cell*> flexible, Axis axis, float room) {
    // Those that their minimum holds up come first, since what they take is missing for the rest.
    std::ranges::sort(flexible, std::greater(),
                      [axis](const Cell* cell) { return Minimum(*cell, axis) / Flex(*cell); });
    // Say 300 is shared by two cells of flex 1, one with a minimum of 200. That one comes first
    // and takes 200 instead of 150, and the other gets the 100 left. In the reverse order they
    // would take 150 and 200, which is too much.
    float shares = 0;
    for (const Cell* cell : flexible) shares += Flex(*cell);
    for (Cell* cell : flexible) {
        const float size = std::max(room * Flex(*cell) / shares, Minimum(*cell, axis));
        Component(axis, cell->size) = size;
        room -= size;
        shares -= Flex(*cell);
    }
}

void SizeAlong(const StackLayout& stack, CellList& cells, float length) {
    const auto preferred = stack.axis == Axis::Horizontal ? PreferredWidth : PreferredHeight;
    float spare = length - Along(stack.axis, Total(stack.padding)) - Gaps(cells.size(), stack.spacing);
    float reserved = 0;
    std::vector<Cell*> flexible;
    for (Cell& cell : cells) {
        float& size = Component(stack.axis, cell.size);
        // Flexible cells start at their minimum and keep it if nothing is spare.
        size = Flex(cell) > 0 ? Minimum(cell, stack.axis) : preferred(cell);
        spare -= size;
        if (Flex(cell) > 0) {
            flexible.push_back(&cell);
            reserved += size;
        }
    }
    // A row that fits its content must not wrap it over a rounding error.
    constexpr float Tolerance = 0.01f;
    // The minimums were already taken off the spare length, so they go back into what is shared.
    // With 500 to fill, a fixed cell of 200 and a flexible one with a minimum of 100, 200 is spare
    // and 300 is shared out.
    if (spare > 0) ShareOut(std::move(flexible), stack.axis, spare + reserved);
    // Just rows are narrowed; a column that is too long keeps its heights and runs past its end.
    if (spare < -Tolerance && stack.axis == Axis::Horizontal) Narrow(cells, -spare);
}

float WidthInColumn(const StackLayout& stack, const Cell& cell, float room) {
    const LayoutHints& hints = cell.child->GetLayoutHints();
    if (stack.stretchesChildren && !hints.width) return std::max(room, hints.minWidth);
    const float preferred = PreferredWidth(cell);
    // A child that is too wide gets the room there is, so that its text wraps, but it sticks out
    // of the column if it can't become that narrow.
    return preferred <= room ? preferred : std::max(room, SmallestWidth(cell));
}

float HeightInRow(const StackLayout& stack, const Cell& cell, float room) {
    const LayoutHints& hints = cell.child->GetLayoutHints();
    return stack.stretchesChildren && !hints.height ? std::max(room, hints.minHeight) : PreferredHeight(cell);
}

/// Widths are settled first, because the height of a text follows from its width.
CellList CellsWithWidths(const Element& element, const StackLayout& stack, float width) {
    CellList cells = UnplacedCells(element);
    if (stack.axis == Axis::Horizontal) {
        SizeAlong(stack, cells, width);
    } else {
        for (Cell& cell : cells) cell.size.x = WidthInColumn(stack, cell, width - Total(stack.padding).x);
    }
    return cells;
}

void LineUp(const StackLayout& stack, CellList& cells, Vec2 size) {
    const Vec2 corner{stack.padding.left, stack.padding.top};
    // The alignment counts y from the bottom and cells count it from the top, so an alignment of 1
    // becomes a gravity of 0, at the top.
    const Vec2 gravity{stack.alignment.x, 1 - stack.alignment.y};
    const auto length = [&stack](const Cell& cell) { return Along(stack.axis, cell.size); };
    // Content longer than the stack has no spare length; it starts at the padding and overflows at
    // the far end, whatever the alignment.
    const float spare = std::max(Along(stack.axis, size) - Extent(stack, cells, stack.axis, length), 0.0f);

    float next = Along(stack.axis, corner + gravity * spare);
    for (Cell& cell : cells) {
        // Aligns the cell on both axes at once; the value along the stack's axis is then replaced
        // by the running position.
        cell.position = corner + (size - Total(stack.padding) - cell.size) * gravity;
        Component(stack.axis, cell.position) = next;
        next += length(cell) + stack.spacing;
    }
}

CellList StackCells(const Element& element, const StackLayout& stack) {
    const Vec2 size = element.Size();
    CellList cells = CellsWithWidths(element, stack, size.x);
    if (stack.axis == Axis::Vertical) {
        // A column's heights can be shared out just now that the widths are known, since SizeAlong
        // measures the text at them.
        SizeAlong(stack, cells, size.y);
    } else {
        for (Cell& cell : cells) cell.size.y = HeightInRow(stack, cell, size.y - Total(stack.padding).y);
    }
    LineUp(stack, cells, size);
    return cells;
}

size_t Columns(const GridLayout& grid) {
    // At least one column, because the count is used as a divisor.
    return static_cast<size_t>(std::max(grid.columns, 1));
}

Vec2 GridSize(const Element& element, const GridLayout& grid) {
    const size_t columns = Columns(grid);
    // Rounds up: 7 cells in 3 columns make 9 / 3 = 3 rows. With no cells there are 0 rows, and the
    // height is the padding alone.
    const size_t rows = (UnplacedCells(element).size() + columns - 1) / columns;
    return grid.cellSize * Vec2{static_cast<float>(columns), static_cast<float>(rows)} +
           Vec2{Gaps(columns, grid.spacing.x), Gaps(rows, grid.spacing.y)} + Total(grid.padding);
}

CellList GridCells(const Element& element, const GridLayout& grid) {
    CellList cells = UnplacedCells(element);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Fills row by row: with 3 columns, the cell of index 4 goes to row 1, column 1.
        const size_t row = i / Columns(grid);
        const Vec2 steps{static_cast<float>(i % Columns(grid)), static_cast<float>(row)};
        cells[i].position = Vec2{grid.padding.left, grid.padding.top} + (grid.cellSize + grid.spacing) * steps;
        cells[i].size = grid.cellSize;
    }
    return cells;
}

}  // namespace

bool TakesPart(const Element& child) {
    return child.IsActive() && !child.GetLayoutHints().isIgnored;
}

std::optional<float> Width(const Element& element) {
    if (const auto* stack = std::get_if<StackLayout>(&element.GetLayout())) {
        return Extent(*stack, UnplacedCells(element), Axis::Horizontal, PreferredWidth);
    }
    if (const auto* grid = std::get_if<GridLayout>(&element.GetLayout())) return GridSize(element, *grid).x;
    return std::nullopt;
}

std::optional<float> Height(const Element& element, float width) {
    if (const auto* stack = std::get_if<StackLayout>(&element.GetLayout())) {
        // The cells get the widths that they would have at this width first, so that wrapped text
        // counts with all its lines.
        return Extent(*stack, CellsWithWidths(element, *stack, width), Axis::Vertical, PreferredHeight);
    }
    if (const auto* grid = std::get_if<GridLayout>(&element.GetLayout())) return GridSize(element, *grid).y;
    return std::nullopt;
}

std::vector<Cell> Cells(const Element& element) {
    if (const auto* stack = std::get_if<StackLayout>(&element.GetLayout())) return StackCells(element, *stack);
    if (const auto* grid = std::get_if<GridLayout>(&element.GetLayout())) return GridCells(element, *grid);
    return {};
}

}  // namespace dogear::Arrangement
