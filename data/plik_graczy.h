// The player file, Dane/dane.xml in the user data folder, and the tables
// loaded from it: Gracze indexed by player number and the name list for the
// players dialog. Player numbers only grow and are never given twice.
//
// Bounds: Gracze holds numbers 1..MaksNumerGracza and the list at most
// MaksLiczbaGraczy players. When loading, a GRACZ whose NR_GRACZA is outside
// 1..10000 (or missing), one that repeats the number of an earlier GRACZ, and
// every GRACZ after the list is full are skipped: they stay in the document
// untouched, and WczytajGraczy returns how many were skipped. The first GRACZ
// of a number is therefore the player, as ZapiszGracza and UsunGracza address
// it. An active number outside 1..10000 is read as 0 (none).
//
// Errors throw BladDanych: a value that is not an integer (the tables are then
// left empty), a folder or file that cannot be written, a file that cannot be
// repaired, a player that cannot be added.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/dokument.h"
#include "data/foldery.h"
#include "data/gracz.h"
#include "data/odlozone.h"
#include "data/xml.h"

namespace tarsel {

class PlikGraczy {
 public:
  explicit PlikGraczy(Foldery foldery);
  PlikGraczy(const PlikGraczy&) = delete;
  PlikGraczy& operator=(const PlikGraczy&) = delete;

  const Foldery& foldery() const { return foldery_; }

  // <FolderDanych>/Dane/dane.xml
  std::filesystem::path SciezkaPliku() const;

  // Opens the player file (the players are the GRACZ elements below the
  // document element, whatever its name). The tables are emptied until the
  // next WczytajGraczy.
  StatusOtwarcia OtworzPlikGraczy();

  // Nothing for Otwarty. BrakPliku: creates the Dane folder, and when the
  // file is missing a new player file. UszkodzonyPlik: moves the file aside
  // (OdlozUszkodzony, added to the files moved aside with powod, empty: it
  // does not parse) and writes a new player file. Then opens again and
  // repeats, at most three rounds, after which it throws BladDanych.
  void NaprawPlikGraczy(StatusOtwarcia status, const std::string& powod = {});

  // Opens, repairs and loads the player file as the game starts: a file
  // whose numbers cannot be read is moved aside like a damaged one, and the
  // same file with those numbers emptied (read as their defaults) is written
  // and loaded in its place. Returns what WczytajGraczy returns.
  int OtworzIWczytajGraczy();

  // The files moved aside by the repairs since the last call; the list is
  // emptied.
  Odlozone WezOdlozone() { return std::exchange(odlozone_, {}); }

  // Whether n is the number of a loaded player.
  bool JestGraczem(int n) const;

  // Replaces the document with a new player file: no player, none active,
  // NR_GRACZ_OSTATNI from NajwyzszyNumerGracza(). Not saved here.
  void UtworzPlikGraczy();

  // The highest NR_GRACZA in the statistics files Gra/gra1..10.xml; files
  // that are missing or do not parse and numbers that are not integers count
  // as none. 0 when there is none.
  int NajwyzszyNumerGracza() const;

  // Saves the whole document atomically.
  void ZapiszPlikGraczy() const;

  // Loads the tables from the document (see the bounds above); returns the
  // number of GRACZ elements skipped.
  int WczytajGraczy();

  // Writes Gracze[n] into the GRACZ it was loaded from (NR_GRACZA := n),
  // creating the elements it lacks; writes nothing when n is not a loaded
  // player. Then saves and reloads, which drops unwritten changes to the
  // other players' records.
  void ZapiszGracza(int n);

  // Appends a new player (numbering: (OSTATNI < m ? m + 10 : OSTATNI) + 1, m
  // the highest NR_GRACZA of any GRACZ in the document), makes it active and
  // the last number given, and reloads. Not saved here. Refused with
  // BladDanych and nothing changed when the number would exceed 10000, the
  // list is full or no file is open.
  void DodajGracza(const std::string& nazwa);

  // Removes the GRACZ of loaded player n and sets NR_GRACZ_AKTYWNY :=
  // nowyAktywny (nothing when n is not a loaded player); reloads either way.
  // Not saved here. nowyAktywny outside 0..10000 is refused, nothing changed.
  void UsunGracza(int n, int nowyAktywny);

  // NR_GRACZ_AKTYWNY := IDGracza in the document; not saved here. When that
  // element held GRACZ elements, they are gone with its old text and the
  // tables are loaded again.
  void ZapiszAktywnegoGracza();

  // The list operations take the last index of the list to consider; it is
  // clipped to the loaded entries 0..IloscGraczy - 1.

  // Whether the name of an entry equals nazwa, both upper-cased (WielkieLitery).
  bool CzyGraczIstnieje(const std::string& nazwa, int ostatni) const;
  // The first index whose id_gracza is n; 0 when there is none.
  int IndeksGracza(int n, int ostatni) const;
  // Stable bubble sort by nazwa_uppercase.
  void SortujListeGraczy(int ostatni);

  // Gracze[n] for n in 0..10000; other numbers throw BladDanych.
  TGracz& Gracz(int n);
  const TGracz& Gracz(int n) const;

  // ListaPomocnicza: 1001 entries, 0..IloscGraczy - 1 in use.
  const std::vector<TListaPomocnicza>& ListaPomocnicza() const { return lista_; }
  int IloscGraczy() const { return iloscGraczy_; }

  int IDGracza() const { return idGracza_; }
  // n in 0..10000; other numbers throw BladDanych.
  void UstawIDGracza(int n);

  const DokumentGraczy& Dokument() const { return dokument_; }
  // Every GRACZ of the document in document order, taken at the last load.
  const std::vector<pugi::xml_node>& ElementyGraczy() const { return elementy_; }

 private:
  void Wyczysc();
  // WczytajGraczy without the file's name in front of an error.
  int WczytajTabele();
  pugi::xml_node Korzen() const;
  int Ostatni(int ostatni) const;

  Foldery foldery_;
  DokumentGraczy dokument_;
  std::vector<TGracz> gracze_;
  std::vector<pugi::xml_node> zrodla_;  // per number, the GRACZ it was loaded from
  std::vector<TListaPomocnicza> lista_;
  int iloscGraczy_ = 0;
  int idGracza_ = 0;
  std::vector<pugi::xml_node> elementy_;
  Odlozone odlozone_;
};

}  // namespace tarsel
