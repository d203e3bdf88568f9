// How one YAML source builds on another. These keys work in any mapping, be it a node or a record:
//
//   use: kit/button      start from that file, looked for beside this one, then in each folder above, then in ui/;
//                        "file#key" takes one entry of a file, and a list merges several in order
//   params: {text: 0}    at the top of an included file or entry: its arguments with their defaults. The user gives
//                        them as plain keys. In the file `=text` stands for the value, and "${text}" for it inside a
//                        text; a key or element whose `=argument` is null is left out
//   with: {Icon: {...}}  changes the included descendant of that name (or "Parent/Name"); `remove` removes it
//   each: [{...}, ...]   in a list element: one copy of the element for each entry, merged with it
//
// Merging is deep for mappings, appends `children`, and replaces all else; the value `remove` takes a key away.
#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace Ostrevan::Baking {

class Bake;

Json ExpandIncludes(Bake& bake, std::string_view path);
void Merge(Json& base, const Json& change);

}  // namespace Ostrevan::Baking
