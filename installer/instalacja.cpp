#include "instalacja.h"

#include <QFile>
#include <QSaveFile>

#include "rozpakowanie.h"
#include "sciezki.h"
#include "spis_instalacji.h"
#include "wpisy_menu.h"
#include "zapis_instalacji.h"

namespace instalator {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms Wykonywalny = fs::perms(0755);
constexpr fs::perms Zwykly = fs::perms(0644);

bool Istnieje(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// One run of the installation: what it makes goes into gra (the game
// folder's record, zr_pliki.dat) or poza (the menu entries, the shortcuts
// and the records themselves, which zr.dat names), so that a run that stops
// or fails can take all of it back.
class Przebieg {
 public:
  Przebieg(const ZadanieInstalacji& z, const FolderyPulpitu& f, PostepInstalacji& postep)
      : z_(z), f_(f), postep_(postep) {
    // What an earlier installation into the same folder made stays to be
    // removed with this one.
    gra_.foldery = FolderyWczesniejszejInstalacji(z.cel / PlikSpisu);
  }

  QString Wykonaj();
  void Wycofaj() const {
    instalator::Wycofaj(poza_);
    instalator::Wycofaj(gra_);
  }

 private:
  QString FolderGry();
  QString Kopie();
  QString Archiwa();
  void Ikona();
  void Menu(ZapisInstalacji& zapis);
  QString Zapisy(const ZapisInstalacji& zapis);

  bool Kopiuj(const fs::path& z, const fs::path& do_, fs::perms prawa);
  bool Zapisz(const fs::path& plik, const QByteArray& tresc, fs::perms prawa = Zwykly);
  bool Przerwano() {
    postep_.Pompuj();
    return postep_.Przerwano();
  }

  const ZadanieInstalacji& z_;
  const FolderyPulpitu& f_;
  PostepInstalacji& postep_;
  SpisInstalacji gra_, poza_;
};

bool Przebieg::Kopiuj(const fs::path& z, const fs::path& do_, fs::perms prawa) {
  std::error_code ec;
  const bool nowy = !Istnieje(do_);
  if (!UtworzFoldery(do_.parent_path(), gra_)) return false;
  fs::remove(do_, ec);
  if (!fs::copy_file(z, do_, fs::copy_options::overwrite_existing, ec)) return false;
  DodajPlik(gra_, do_, nowy);
  fs::permissions(do_, prawa, ec);
  return !ec;
}

bool Przebieg::Zapisz(const fs::path& plik, const QByteArray& tresc, fs::perms prawa) {
  std::error_code ec;
  const bool nowy = !Istnieje(plik);
  if (!UtworzFoldery(plik.parent_path(), poza_)) return false;
  QSaveFile f(Q(plik));
  if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit()) return false;
  DodajPlik(poza_, plik, nowy);
  fs::permissions(plik, prawa, ec);
  return true;
}

QString Przebieg::FolderGry() {
  std::error_code ec;
  const fs::path& t = z_.cel;
  if (!fs::exists(t, ec)) {
    postep_.Czynnosc(z_.komunikat1, Q(t));
    UtworzFoldery(t, gra_);
  }
  if (!fs::is_directory(t, ec)) return QStringLiteral("Nie można utworzyć folderu %1.").arg(Q(t));
  return {};
}

QString Przebieg::Kopie() {
  const fs::path program = z_.cel / P(z_.program);
  postep_.Czynnosc(z_.komunikat2, Q(program));
  if (!Kopiuj(z_.zrodlo / ProgramGry, program, Wykonywalny))
    return QStringLiteral("Nie można skopiować programu gry do %1.").arg(Q(program));
  for (const KopiaZNosnika& k : DodatkiNosnika(z_.zrodlo)) {
    if (Przerwano()) return TekstPrzerwania;
    if (!Kopiuj(k.zrodlo, z_.cel / k.cel, k.wykonywalny ? Wykonywalny : Zwykly))
      return QStringLiteral("Nie można skopiować pliku %1.").arg(Q(z_.cel / k.cel));
  }
  return {};
}

QString Przebieg::Archiwa() {
  std::error_code ec;
  for (const char* nazwa : {ArchiwumGry, ArchiwumDodatkowe}) {
    const fs::path archiwum = z_.zrodlo / nazwa;
    if (!fs::exists(archiwum, ec)) continue;
    postep_.Czynnosc(z_.komunikat3, Q(z_.cel));
    postep_.Pasek(0);
    LicznikPrzerw przerwy(z_.przerwy);
    const QString blad = Rozpakuj(
        archiwum, z_.cel,
        [&](int procent) {
          postep_.Pasek(procent);
          postep_.Pompuj();
          if (const int ms = przerwy.Po(procent)) postep_.Czekaj(ms);
        },
        gra_, [&] { return postep_.Przerwano(); });
    if (!blad.isEmpty()) return blad;
    if (Przerwano()) return TekstPrzerwania;
  }
  return {};
}

// The game's icon in every size of the medium's folder ("48x48/apps/..."),
// into the icon theme, listed with the game's files for removal. An icon that cannot be placed costs the menu its
// picture, not the game.
void Przebieg::Ikona() {
  std::error_code ec;
  if (!f_.ikony.is_absolute()) return;
  const fs::path ikony = z_.zrodlo / FolderIkon;
  for (const auto& rozmiar : fs::directory_iterator(ikony, ec)) {
    const fs::path wzgledna = rozmiar.path().filename() / "apps" / (std::string(IdentyfikatorGry) + ".png");
    if (fs::is_regular_file(ikony / wzgledna, ec)) Kopiuj(ikony / wzgledna, f_.ikony / wzgledna, Zwykly);
  }
}

// The group: a folder of the applications folder per level, each level a
// submenu of its own, holding the game's entry and its removal entry; then
// the shortcuts chosen.
void Przebieg::Menu(ZapisInstalacji& zapis) {
  const fs::path& t = z_.cel;
  const fs::path program = t / P(z_.program);
  const QStringList poziomy = PoziomyGrupy(z_.grupa);
  fs::path folderGrupy = f_.aplikacje;
  for (qsizetype i = 0; i < poziomy.size(); ++i) {
    folderGrupy /= P(poziomy[i]);
    if (!Istnieje(folderGrupy)) {
      postep_.Czynnosc(TekstFolderuMenu, Q(folderGrupy));
      UtworzFoldery(folderGrupy, poza_);
    }
    Zapisz(f_.katalogiMenu / P(NazwaKatalogu(poziomy, i)), WpisKatalogu(poziomy[i]));
  }
  const QString skrot = z_.skrot + QStringLiteral(".desktop");
  const QByteArray wpis = WpisSkrotu(z_.skrot, program, false);
  zapis.grupa = folderGrupy / P(skrot);
  Zapisz(zapis.grupa, wpis);

  const QString odinstaluj =
      z_.skrotOdinstalowania.isEmpty() ? QStringLiteral("Odinstaluj ") + z_.skrot : z_.skrotOdinstalowania;
  const bool wOknie = Istnieje(t / ProgramOdinstalowania);
  zapis.odinstaluj = folderGrupy / P(odinstaluj + QStringLiteral(".desktop"));
  Zapisz(zapis.odinstaluj,
         WpisOdinstalowania(odinstaluj, t / (wOknie ? ProgramOdinstalowania : SkryptOdinstalowania), !wOknie));
  if (!poziomy.isEmpty())
    Zapisz(f_.menuScalone / P(NazwaMenu(poziomy)),
           PlikMenu(poziomy, {IdentyfikatorWGrupie(poziomy, z_.skrot), IdentyfikatorWGrupie(poziomy, odinstaluj)}));
  // The desktop runs only entries marked executable.
  if (z_.skrotNaPulpicie && Zapisz(f_.pulpit / P(skrot), wpis, Wykonywalny)) zapis.pulpit = f_.pulpit / P(skrot);
  if (z_.skrotWMenuStart && Zapisz(f_.aplikacje / P(skrot), WpisSkrotu(z_.skrot, program, true)))
    zapis.start = f_.aplikacje / P(skrot);
}

QString Przebieg::Zapisy(const ZapisInstalacji& zapis) {
  const fs::path& t = z_.cel;
  if (!Zapisz(t / PlikZapisu, TrescZapisu(zapis)))
    return QStringLiteral("Nie można zapisać pliku %1.").arg(Q(t / PlikZapisu));
  const QByteArray tresc = TrescSpisu(gra_);
  if (tresc.isEmpty() || !Zapisz(t / PlikSpisu, tresc))
    return QStringLiteral("Nie można zapisać pliku %1.").arg(Q(t / PlikSpisu));
  return {};
}

QString Przebieg::Wykonaj() {
  if (postep_.Przerwano()) return TekstPrzerwania;
  if (QString blad = FolderGry(); !blad.isEmpty()) return blad;
  if (Przerwano()) return TekstPrzerwania;
  if (QString blad = Kopie(); !blad.isEmpty()) return blad;
  if (Przerwano()) return TekstPrzerwania;
  if (QString blad = Archiwa(); !blad.isEmpty()) return blad;
  Ikona();
  ZapisInstalacji zapis;
  zapis.skasuj = z_.cel;
  Menu(zapis);
  if (Przerwano()) return TekstPrzerwania;
  return Zapisy(zapis);
}

}  // namespace

std::vector<KopiaZNosnika> DodatkiNosnika(const fs::path& zrodlo) {
  std::vector<KopiaZNosnika> kopie = {{zrodlo / SkryptOdinstalowania, SkryptOdinstalowania, true},
                                      {zrodlo / ProgramInstalatora, ProgramOdinstalowania, true}};
  for (int i = 0; i < LiczbaIkon; ++i)
    for (const char* rodzaj : {"ikona", "maska"}) {
      const std::string nazwa = "Resource/" + PlikIkony(rodzaj, i);
      kopie.push_back({zrodlo / nazwa, nazwa, false});
    }
  std::erase_if(kopie, [](const KopiaZNosnika& k) { return !Istnieje(k.zrodlo); });
  return kopie;
}

QString Instaluj(const ZadanieInstalacji& z, const FolderyPulpitu& f, PostepInstalacji& postep) {
  Przebieg przebieg(z, f, postep);
  const QString blad = przebieg.Wykonaj();
  if (!blad.isEmpty()) przebieg.Wycofaj();
  return blad;
}

}  // namespace instalator
