#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/event.h"

namespace dogear {

/// A saved value of a record whose text the writer keeps while the record is unchanged, as a story's. Anyone may
/// read it; only its record writes it, and only through `Store` or `Change`, which report the change. So no write
/// can leave a kept text stale.
template <class Value>
class SavedField {
public:
    SavedField() = default;
    SavedField(const SavedField&) = delete;
    SavedField& operator=(const SavedField&) = delete;

    [[nodiscard]] const Value& operator*() const { return value; }
    [[nodiscard]] const Value* operator->() const { return &value; }
    /// Implicit, so that a getter can return the field as its value.
    [[nodiscard]] operator const Value&() const { return value; }

private:
    friend class SavedRecord;
    template <class Loaded>
    friend Loaded& FieldToLoad(SavedField<Loaded>& field);

    Value value{};
};

/// For the reader alone, which fills a record before anything watches it.
template <class Value>
[[nodiscard]] Value& FieldToLoad(SavedField<Value>& field) {
    return field.value;
}

/// A piece of the saved game. Every setter reports a change, also when the value stays the same, and the report
/// climbs through the enclosing records to `UserData`, whose change is one save.
///
/// Each record has a `VisitFields(self, visit)` that names its saved fields in their saved order. That list is
/// the file format: it alone tells the reader and the writer what to do.
class SavedRecord {
public:
    SavedRecord(const SavedRecord&) = delete;
    SavedRecord& operator=(const SavedRecord&) = delete;

    Subscription AddOnChange(std::function<void()> callback) { return onChange.Subscribe(std::move(callback)); }
    /// Ends, before its holder goes, a callback that `AddOnChange` gave this subscription for.
    void RemoveOnChange(Subscription& subscription) { subscription.Reset(); }
    /// Grows with every change of this record or of one inside it.
    [[nodiscard]] std::uint64_t Revision() const { return revision; }

protected:
    SavedRecord() = default;
    ~SavedRecord() = default;

    void MarkChanged() {
        ++revision;
        onChange.Raise();
    }

    template <class Value>
    void Store(Value& field, std::type_identity_t<Value> value) {
        field = std::move(value);
        MarkChanged();
    }

    template <class Value>
    void Store(SavedField<Value>& field, std::type_identity_t<Value> value) {
        field.value = std::move(value);
        MarkChanged();
    }

    /// Writes that make one change: `edit` is given a function that opens a field for writing.
    template <class Edit>
    void Change(Edit edit) {
        edit([]<class Value>(SavedField<Value>& field) -> Value& { return field.value; });
        MarkChanged();
    }

    /// Makes each change of the `parts` one change of this record, however often it is called.
    template <class... Parts>
    void Enclose(Parts&... parts) {
        (static_cast<SavedRecord&>(parts).SetOnChange([this] { MarkChanged(); }), ...);
    }

private:
    /// Replaces the one callback of the record that encloses this one.
    SavedRecord& SetOnChange(std::function<void()> callback) {
        toOwner = AddOnChange(std::move(callback));
        return *this;
    }

    Event<> onChange;
    Subscription toOwner;
    std::uint64_t revision = 0;
};

}  // namespace dogear
