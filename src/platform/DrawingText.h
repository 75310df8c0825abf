#pragma once
#include <string>

namespace kavela {

// The text of one drawing of a sheet on its own: the sheet's root, every element of the root
// that is not another drawing (its shared definitions and styles), and the drawing's group,
// in their order. Parsing it costs the drawing's own text, not the whole sheet's, and renders
// the drawing as the sheet does (the same element, the same definitions, the same viewBox).
// Empty where the drawing is not a group of the root, where it refers to something the text
// would leave out (a definition inside another drawing), or where the sheet's text cannot be
// followed: the whole sheet is parsed then.
std::string drawingText(const std::string& sheet, const std::string& id);

}  // namespace kavela
