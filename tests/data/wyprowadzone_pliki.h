// The record files of kind 1 as derived from the board file
// fixtures/rekordy/Plansza/plansza1.xml, without formatting, and a helper to
// write what they become.
#pragma once

#include <string>

inline const std::string Statystyki1 =
    "<PLANSZE>"
    "<SUDOKU><DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC><AUTOR>K</AUTOR></DANE></SUDOKU>"
    "<SUDOKU><DANE><NR_PLANSZY>12</NR_PLANSZY><TRUDNOSC>1</TRUDNOSC></DANE>"
    "<DANE><OPIS>druga</OPIS><TRUDNOSC>1</TRUDNOSC></DANE></SUDOKU>"
    "<GRUPA><SUDOKU><DANE><NR_PLANSZY>13</NR_PLANSZY><AUTOR>L</AUTOR><TRUDNOSC>1</TRUDNOSC></DANE></SUDOKU></GRUPA>"
    "<SUDOKU><DANE><NR_PLANSZY>14</NR_PLANSZY><TRUDNOSC>2</TRUDNOSC></DANE></SUDOKU>"
    "</PLANSZE>";
inline const std::string Zapisy1 =
    "<PLANSZE>"
    "<SUDOKU><DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE></SUDOKU>"
    "<SUDOKU><DANE><NR_PLANSZY>12</NR_PLANSZY><TRUDNOSC>1</TRUDNOSC></DANE>"
    "<DANE><OPIS>druga</OPIS><TRUDNOSC>1</TRUDNOSC></DANE></SUDOKU>"
    "<GRUPA><SUDOKU><DANE><NR_PLANSZY>13</NR_PLANSZY><TRUDNOSC>1</TRUDNOSC></DANE></SUDOKU></GRUPA>"
    "<SUDOKU><DANE><NR_PLANSZY>14</NR_PLANSZY><TRUDNOSC>2</TRUDNOSC></DANE></SUDOKU>"
    "</PLANSZE>";

// tekst with wstawka inserted directly after the first occurrence of po.
inline std::string ZWstawionym(std::string tekst, const std::string& po, const std::string& wstawka) {
  const auto miejsce = tekst.find(po);
  if (miejsce == std::string::npos) return "(" + po + " not found)";
  return tekst.insert(miejsce + po.size(), wstawka);
}
