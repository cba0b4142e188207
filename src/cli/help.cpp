#include "cli/help.h"

namespace trombal::cli {

std::string_view help_text() {
  return "Utilisation : trombal [-C DOSSIER]\n"
         "         ou : trombal [-C DOSSIER] -n N [-s K|MIN-MAX] [--seed S] [-f FICHIER]\n"
         "         ou : trombal --like=MOT... [--like-file=FICHIER] [-n N] [OPTION...]\n"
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
         "  -f, --syllable-file=FICHIER  lit les syllabes dans FICHIER\n"
         "\n"
         "Pseudomots appariés à des mots donnés, pour les tests de lecture :\n"
         "      --like=MOT               des pseudomots comme MOT (option répétable) :\n"
         "                               mêmes syllabes, autant de lettres, deux tiers\n"
         "                               des segments gardés, jamais un mot de la liste\n"
         "      --like-file=FICHIER      les mots de FICHIER, un par ligne (lignes vides\n"
         "                               et lignes commençant par # sautées)\n"
         "  -n, --count=N                avec --like : N pseudomots par mot (10)\n"
         "      --keep=PART              la part des segments gardés, de 0 à moins de 1\n"
         "                               (2/3 par défaut)\n"
         "      --word-list=FICHIER      les mots réels (/usr/share/dict/french)\n"
         "      --patterns=FICHIER       les motifs de césure\n"
         "                               (/usr/share/hyphen/hyph_fr.dic)\n"
         "      --format=plain|csv|tsv   plain : référence, tabulation, pseudomot ;\n"
         "                               csv, tsv : un tableau, avec les mesures\n"
         "\n"
         "  -h, --help                   affiche cette aide\n"
         "  -V, --version                affiche la version\n"
         "\n"
         "Exemples :\n"
         "  trombal -n 20 -s 2-4         vingt mots de deux à quatre syllabes\n"
         "  trombal -n 5 --seed 42       toujours les cinq mêmes mots\n"
         "  trombal -C ~/mots            le jeu, dans le dossier ~/mots\n"
         "  trombal --like=maison --like=chapeau -n 5 --format=csv\n"
         "                               cinq pseudomots mesurés pour chacun des deux\n"
         "\n"
         "sons.dat et montreur.000 sont lus dans le dossier courant, sinon dans le\n"
         "dossier de données du programme installé. Plus de détails : man 6 trombal\n";
}

std::string_view version_text() { return "trombal " TROMBAL_VERSION "\n"; }

}  // namespace trombal::cli
