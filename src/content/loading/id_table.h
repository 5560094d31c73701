#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/loading/yaml_file.h"

namespace dogear {

/// The ids of one list, in which each may stand once.
class UniqueIds {
public:
    /// `noun` is what a mistake calls them.
    explicit UniqueIds(std::string_view noun) : noun(noun) {}

    /// Gives the id back. A second use is a minor mistake: look-ups find the first.
    std::string Claim(std::string id, const YamlValue& where) {
        if (!id.empty() && !ids.insert(id).second) where.Warn("duplicate " + noun + " " + Quoted(id));
        return id;
    }
    std::string Read(const YamlValue& id) { return Claim(id.RequiredText(), id); }

private:
    std::string noun;
    std::unordered_set<std::string> ids;
};

/// The things of one kind that a writer refers to by id.
template <class Thing>
class IdTable {
public:
    /// As in "there is no `noun` 'x' in `scope`".
    IdTable(std::string_view noun, std::string_view scope) : noun(noun), scope(scope), ids(this->noun + " id") {}

    [[nodiscard]] std::string ReadId(const YamlValue& id) { return ids.Read(id); }
    void Add(const std::string& id, Thing& thing) { things.emplace(id, &thing); }
    [[nodiscard]] bool Contains(const std::string& id) const { return things.contains(id); }

    /// Null only after a fatal mistake.
    [[nodiscard]] Thing* Required(const YamlValue& reference) const {
        const std::string id = reference.RequiredText();
        if (id.empty()) return nullptr;
        if (const auto found = things.find(id); found != things.end()) return found->second;
        reference.Fail("there is no " + noun + " " + Quoted(id) + " in " + scope);
        return nullptr;
    }

    [[nodiscard]] Thing* Optional(const YamlValue& reference) const {
        return reference.IsGiven() ? Required(reference) : nullptr;
    }

    [[nodiscard]] std::vector<Thing*> List(const YamlValue& references) const {
        auto list = references.List([this](const YamlValue& reference) { return Required(reference); });
        std::erase(list, nullptr);
        return list;
    }

private:
    std::string noun;
    std::string scope;
    UniqueIds ids;
    std::unordered_map<std::string, Thing*> things;
};

}  // namespace dogear
