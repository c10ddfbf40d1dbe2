// Whether nodes a reader keeps are still in its document: a write that
// replaces an element's content frees the nodes below it, and a kept handle
// to one of them must not be used again.
#pragma once

#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

// Every node of the document, from its document element on.
inline std::unordered_set<const void*> WezlyDokumentu(pugi::xml_node korzen) {
  std::unordered_set<const void*> wezly;
  pugi::xml_node n = korzen;
  while (n) {
    wezly.insert(n.internal_object());
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling()) n = n.parent();
    if (n) n = n.next_sibling();
  }
  return wezly;
}

inline bool WszystkieWDokumencie(pugi::xml_node korzen, const std::vector<pugi::xml_node>& trzymane) {
  const std::unordered_set<const void*> wezly = WezlyDokumentu(korzen);
  for (const pugi::xml_node& n : trzymane)
    if (!wezly.contains(n.internal_object())) return false;
  return true;
}
