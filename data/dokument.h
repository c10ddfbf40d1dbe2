// XML data files held whole in memory, one document per role. Opening a file
// of a role replaces the previous document of that role (see xml.h).
#pragma once

#include <pugixml.hpp>

namespace tarsel {

class DokumentXml {
 public:
  DokumentXml() = default;
  DokumentXml(const DokumentXml&) = delete;
  DokumentXml& operator=(const DokumentXml&) = delete;

  pugi::xml_document& Drzewo() { return drzewo_; }
  const pugi::xml_document& Drzewo() const { return drzewo_; }

  // The document element; a null node while the document is empty.
  pugi::xml_node Korzen() const { return drzewo_.document_element(); }
  bool Pusty() const { return !Korzen(); }

 private:
  pugi::xml_document drzewo_;
};

// A distinct type per role, so a document of one role cannot be handed to
// code meant for another.
template <typename Rola>
class Dokument : public DokumentXml {};

struct RolaPlansz;
struct RolaGraczy;
struct RolaStatystyk;
struct RolaZapisow;
struct RolaListyZapisow;

using DokumentPlansz = Dokument<RolaPlansz>;              // Plansza/plansza<N>.xml
using DokumentGraczy = Dokument<RolaGraczy>;              // Dane/dane.xml
using DokumentStatystyk = Dokument<RolaStatystyk>;        // Gra/gra<N>.xml
using DokumentZapisow = Dokument<RolaZapisow>;            // Gra/gra_tl<N>.xml
using DokumentListyZapisow = Dokument<RolaListyZapisow>;  // Gra/gra<N>.xml, saved-game listing

}  // namespace tarsel
