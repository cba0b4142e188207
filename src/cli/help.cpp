#include "cli/help.h"

#include <algorithm>
#include <string>

#include "cli/option_table.h"

namespace trombal::cli {

namespace {

// The column where an option's help starts, after "  -n, --count=N".
constexpr std::size_t help_column = 31;

// The option lines of one part of the help, from the option table: the
// option's names, then its help, each further line of it under the first.
std::string option_lines(HelpPart part) {
  std::string lines;
  for (const OptionRow& row : option_rows()) {
    if (row.part != part) continue;
    std::string names = "  ";
    names += row.letter != 0 ? std::string{'-', row.letter} + (row.name.empty() ? "" : ", ") : "    ";
    if (!row.name.empty()) {
      names += "--";
      names += row.name;
      if (!row.value.empty()) names += "=" + std::string(row.value);
    }
    names.resize(std::max(help_column, names.size() + 2), ' ');
    lines += names;
    for (std::size_t start = 0; start <= row.help.size();) {
      const std::size_t end = std::min(row.help.find('\n', start), row.help.size());
      if (start > 0) lines.append(help_column, ' ');
      lines.append(row.help.substr(start, end - start));
      lines += '\n';
      start = end + 1;
    }
  }
  return lines;
}

std::string made_help_text() {
  return "Utilisation : trombal [-C DOSSIER] [-f FICHIER] [--speak [--voice=VOIX]]\n"
         "         ou : trombal [-C DOSSIER] -n N [-s K|MIN-MAX] [--seed S] [-f FICHIER]\n"
         "                      [-u] [--no-real-words] [--clean] [--letters=K|MIN-MAX]\n"
         "                      [--spoken=K|MIN-MAX]\n"
         "                      [-y | --separator=TEXTE] [--format=plain|csv|tsv]\n"
         "                      [--word-list=FICHIER] [--ipa] [--speak] [--voice=VOIX]\n"
         "         ou : trombal --like=MOT... [--like-file=FICHIER] [-n N] [--keep=PART]\n"
         "                      [--seed S] [--format=F] [--word-list=L] [--patterns=P]\n"
         "                      [--ipa] [--speak] [--voice=VOIX]\n"
         "         ou : trombal --measure=MOT... [--measure-file=FICHIER] [--format=F]\n"
         "                      [--word-list=L] [--ipa] [--voice=VOIX]\n"
         "Invente des mots laids avec les syllabes de sons.dat.\n"
         "Sans option, c'est le jeu, dans le terminal ; avec -n, des mots sur la sortie\n"
         "standard, un par ligne.\n"
         "\n" +
         option_lines(HelpPart::General) +
         "\n"
         "Avec -n seulement (les filtres ne font qu'écarter des mots du tirage) :\n" +
         option_lines(HelpPart::WordsOnly) +
         "\n"
         "Pseudomots appariés à des mots donnés (avec --seed, --format, --word-list,\n"
         "et --ipa, --speak, --voice) :\n" +
         option_lines(HelpPart::Like) +
         "\n"
         "Mesures de mots donnés, un tableau csv par défaut (avec --format, --word-list,\n"
         "et --ipa, --voice) :\n" +
         option_lines(HelpPart::Measure) +
         "\n"
         "Exemples :\n"
         "  trombal -n 20 -s 2-4         vingt mots de deux à quatre syllabes\n"
         "  trombal -n 5 --seed 42       toujours les cinq mêmes mots\n"
         "  trombal -n 200 -s 2-3 --unique --no-real-words --clean --format=csv\n"
         "                               200 pseudo-mots mesurés, pour un tableur\n"
         "  trombal --like=maison --like=chapeau -n 5 --format=csv\n"
         "                               cinq pseudomots mesurés pour chacun des deux\n"
         "  trombal --measure=maison --measure=chapeau\n"
         "                               les mesures de deux mots, en csv\n"
         "  trombal -n 5 --ipa           cinq mots et leur prononciation\n"
         "  trombal --speak              le jeu, qui dit ses mots à voix haute\n"
         "  trombal -C ~/mots            le jeu dans ~/mots (mkdir -p ~/mots d'abord)\n"
         "  trombal -f /usr/share/games/trombal/sons-fr.dat  le jeu, syllabes françaises\n"
         "\n"
         "sons.dat et montreur.000 sont lus dans le dossier courant, sinon dans le\n"
         "dossier de données du programme installé, comme grossier.txt, la liste des\n"
         "mots grossiers. Plus de détails : man 6 trombal\n";
}

}  // namespace

std::string_view help_text() {
  static const std::string text = made_help_text();
  return text;
}

std::string_view version_text() { return "trombal " TROMBAL_VERSION "\n"; }

}  // namespace trombal::cli
