/*
 * Follows layers that cannot show their item from noting, through hiding, until their field
 * changes.
 */
#include "dressup/MissingItems.h"

#include "platform/DebugLog.h"

namespace kavela {

void MissingItems::note(std::vector<Clip*> layers, const std::string& field, std::function<void()> restore) {
  std::string names;
  for (Clip* layer : layers) names += (names.empty() ? "" : ", ") + layer->name;
  debugLog(names + ": no item \"" + field + "\"; shown empty until the next choice");
  // Keeps the field's address to see later writes and a copy of its code to compare with, so the
  // field must outlive the entry.
  missing_.push_back({std::move(layers), {}, &field, field, std::move(restore)});
}

void MissingItems::hideNoted() {
  for (Missing& m : missing_) {
    m.wasVisible.clear();
    for (Clip* layer : m.layers) {
      m.wasVisible.push_back(layer->visible);
      layer->visible = false;
    }
  }
}

void MissingItems::watch() {
  std::erase_if(missing_, [](Missing& m) {
    if (*m.field == m.code) return false;
    if (m.restore) {
      m.restore();
    } else {
      // An entry noted but never hidden has an empty list here, so its layers keep the visibility
      // they have.
      for (size_t i = 0; i < m.wasVisible.size(); ++i) m.layers[i]->visible = m.wasVisible[i];
    }
    return true;
  });
}

}  // namespace kavela
