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


bool Kopiuj(const fs::path& z, const fs::path& do_, fs::perms prawa) {
  std::error_code ec;
  fs::remove(do_, ec);
  if (!fs::copy_file(z, do_, fs::copy_options::overwrite_existing, ec)) return false;
  fs::permissions(do_, prawa, ec);
  return !ec;
}

bool Zapisz(const fs::path& plik, const QByteArray& tresc, fs::perms prawa = fs::perms(0644)) {
  std::error_code ec;
  fs::create_directories(plik.parent_path(), ec);
  QSaveFile f(Q(plik));
  if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit()) return false;
  fs::permissions(plik, prawa, ec);
  return true;
}

constexpr fs::perms Wykonywalny = fs::perms(0755);

// The game's icon in every size of the medium's folder ("48x48/apps/..."),
// into the icon theme motyw, each file and folder made listed for removal. An
// icon that cannot be placed costs the menu its picture, not the game.
void UmiescIkone(const fs::path& ikony, const fs::path& motyw, SpisInstalacji& spis) {
  std::error_code ec;
  if (!motyw.is_absolute()) return;
  for (const auto& rozmiar : fs::directory_iterator(ikony, ec)) {
    const fs::path wzgledna = rozmiar.path().filename() / "apps" / (std::string(IdentyfikatorGry) + ".png");
    const fs::path cel = motyw / wzgledna;
    if (fs::is_regular_file(ikony / wzgledna, ec) && UtworzFoldery(cel.parent_path(), spis) &&
        Kopiuj(ikony / wzgledna, cel, fs::perms(0644)))
      DodajPlik(spis, cel);
  }
}

}  // namespace

QString Instaluj(const ZadanieInstalacji& z, const FolderyPulpitu& f, PostepInstalacji& postep) {
  std::error_code ec;
  const fs::path& t = z.cel;
  // What this installation makes, added to what an earlier one into the same
  // folder made: the uninstall script removes that and nothing else.
  SpisInstalacji spis;
  spis.foldery = FolderyWczesniejszejInstalacji(t / PlikSpisu);
  if (!fs::exists(t, ec)) {
    postep.Czynnosc(z.komunikat1, Q(t));
    UtworzFoldery(t, spis);
    postep.Pompuj();
  }
  if (!fs::is_directory(t, ec)) return QStringLiteral("Nie można utworzyć folderu %1.").arg(Q(t));

  const fs::path program = t / P(z.program);
  postep.Czynnosc(z.komunikat2, Q(program));
  if (!Kopiuj(z.zrodlo / ProgramGry, program, Wykonywalny))
    return QStringLiteral("Nie można skopiować programu gry do %1.").arg(Q(program));
  DodajPlik(spis, program);
  postep.Pompuj();

  if (fs::exists(z.zrodlo / SkryptOdinstalowania, ec)) {
    if (!Kopiuj(z.zrodlo / SkryptOdinstalowania, t / SkryptOdinstalowania, Wykonywalny))
      return QStringLiteral("Nie można skopiować pliku %1.").arg(Q(t / SkryptOdinstalowania));
    DodajPlik(spis, t / SkryptOdinstalowania);
    postep.Pompuj();
  }

  for (const char* nazwa : {ArchiwumGry, ArchiwumDodatkowe}) {
    const fs::path archiwum = z.zrodlo / nazwa;
    if (!fs::exists(archiwum, ec)) continue;
    postep.Czynnosc(z.komunikat3, Q(t));
    postep.Pasek(0);
    LicznikPrzerw przerwy(z.przerwy);
    const QString blad = Rozpakuj(archiwum, t, [&](int procent) {
      postep.Pasek(procent);
      postep.Pompuj();
      if (const int ms = przerwy.Po(procent)) postep.Czekaj(ms);
    }, spis);
    if (!blad.isEmpty()) return blad;
    postep.Pompuj();
  }

  UmiescIkone(z.zrodlo / FolderIkon, f.ikony, spis);

  // The group: a folder of the applications folder per level, each level a
  // submenu of its own.
  const QStringList poziomy = PoziomyGrupy(z.grupa);
  fs::path folderGrupy = f.aplikacje;
  for (qsizetype i = 0; i < poziomy.size(); ++i) {
    folderGrupy /= P(poziomy[i]);
    if (!fs::exists(folderGrupy, ec)) {
      postep.Czynnosc(TekstFolderuMenu, Q(folderGrupy));
      fs::create_directories(folderGrupy, ec);
    }
    Zapisz(f.katalogiMenu / P(NazwaKatalogu(poziomy, i)), WpisKatalogu(poziomy[i]));
  }
  const QString skrot = z.skrot + QStringLiteral(".desktop");
  const QByteArray wpis = WpisSkrotu(z.skrot, program, false);
  ZapisInstalacji zapis;
  zapis.skasuj = t;
  zapis.grupa = folderGrupy / P(skrot);
  Zapisz(zapis.grupa, wpis);
  if (!poziomy.isEmpty()) Zapisz(f.menuScalone / P(NazwaMenu(poziomy)), PlikMenu(poziomy, IdentyfikatorWGrupie(poziomy, z.skrot)));
  // The desktop runs only entries marked executable.
  if (z.skrotNaPulpicie && Zapisz(f.pulpit / P(skrot), wpis, Wykonywalny)) zapis.pulpit = f.pulpit / P(skrot);
  if (z.skrotWMenuStart && Zapisz(f.aplikacje / P(skrot), WpisSkrotu(z.skrot, program, true)))
    zapis.start = f.aplikacje / P(skrot);

  if (!Zapisz(t / PlikZapisu, TrescZapisu(zapis)))
    return QStringLiteral("Nie można zapisać pliku %1.").arg(Q(t / PlikZapisu));
  const QByteArray tresc = TrescSpisu(spis);
  if (tresc.isEmpty() || !Zapisz(t / PlikSpisu, tresc))
    return QStringLiteral("Nie można zapisać pliku %1.").arg(Q(t / PlikSpisu));
  return {};
}

}  // namespace instalator
