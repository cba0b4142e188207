#include "cli/help.h"

namespace trombal::cli {

std::string_view help_text() {
  return "Utilisation : trombal [-C DOSSIER] [-f FICHIER]\n"
         "         ou : trombal [-C DOSSIER] -n N [-s K|MIN-MAX] [--seed S] [-f FICHIER]\n"
         "                      [-u] [--no-real-words] [--clean] [--letters=K|MIN-MAX]\n"
         "                      [-y | --separator=TEXTE] [--format=plain|csv|tsv]\n"
         "                      [--word-list=FICHIER]\n"
         "Invente des mots laids avec les syllabes de sons.dat.\n"
         "Sans option, c'est le jeu, dans le terminal ; avec -n, des mots sur la sortie\n"
         "standard, un par ligne.\n"
         "\n"
         "  -C, --directory=DOSSIER      joue dans DOSSIER (et y lit sons.dat)\n"
         "  -n, --count=N                écrit N mots et s'arrête\n"
         "  -s, --syllables=K            K syllabes par mot, de 1 à 10 (3 par défaut) ;\n"
         "                               MIN-MAX : un nombre tiré de MIN à MAX par mot\n"
         "      --seed=S                 graine du tirage, de 0 à 18446744073709551615 :\n"
         "                               la même graine redonne les mêmes mots\n"
         "  -f, --syllable-file=FICHIER  lit les syllabes dans FICHIER, pas sons.dat\n"
         "  -h, --help                   affiche cette aide\n"
         "  -V, --version                affiche la version\n"
         "\n"
         "Avec -n seulement (les filtres ne font qu'écarter des mots du tirage) :\n"
         "  -u, --unique                 jamais deux fois le même mot\n"
         "      --no-real-words          écarte les mots de la liste de mots\n"
         "      --clean                  écarte les mots qui contiennent un mot grossier\n"
         "      --letters=K              K lettres par mot ; MIN-MAX : de MIN à MAX\n"
         "      --separator=TEXTE        TEXTE entre les syllabes d'un mot\n"
         "  -y                           un tiret entre les syllabes (--separator=-)\n"
         "      --format=FORMAT          plain (un mot par ligne, par défaut), csv ou\n"
         "                               tsv : un tableau avec les mesures de chaque mot\n"
         "      --word-list=FICHIER      la liste des vrais mots, un par ligne\n"
         "                               (/usr/share/dict/french par défaut)\n"
         "\n"
         "Exemples :\n"
         "  trombal -n 20 -s 2-4         vingt mots de deux à quatre syllabes\n"
         "  trombal -n 5 --seed 42       toujours les cinq mêmes mots\n"
         "  trombal -n 200 -s 2-3 --unique --no-real-words --clean --format=csv\n"
         "                               200 pseudo-mots mesurés, pour un tableur\n"
         "  trombal -C ~/mots            le jeu dans ~/mots (mkdir -p ~/mots d'abord)\n"
         "  trombal -f /usr/share/games/trombal/sons-fr.dat  le jeu, syllabes françaises\n"
         "\n"
         "sons.dat et montreur.000 sont lus dans le dossier courant, sinon dans le\n"
         "dossier de données du programme installé, comme grossier.txt, la liste des\n"
         "mots grossiers. Plus de détails : man 6 trombal\n";
}

std::string_view version_text() { return "trombal " TROMBAL_VERSION "\n"; }

}  // namespace trombal::cli
