#include "words/word_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace trombal::words {
namespace {

using trombal::testing::TempDirectory;

TEST(FoldWord, LowersCapitalsThenFoldsAsTheSyllableBuilderDoes) {
  EXPECT_EQ(fold_word("Paris"), "paris");
  EXPECT_EQ(fold_word("ÉCOLE"), std::nullopt) << "only ASCII capitals are lowered, as fold_to_ascii has no É";
  EXPECT_EQ(fold_word("Cœur"), "coeur");
  EXPECT_EQ(fold_word("abaissé"), "abaisse");
  EXPECT_EQ(fold_word("aujourd'hui"), std::nullopt);
  EXPECT_EQ(fold_word(""), std::nullopt);
}

TEST(WordList, ReadsFoldsAndKeepsEachWordOnce) {
  TempDirectory dir;
  dir.write("mots", "abaissé\r\nAbaisse\ncœur\n\nl'homme\nzèbre");
  const WordList list = WordList::read("mots");
  EXPECT_EQ(list.words(), (std::vector<std::string>{"abaisse", "coeur", "zebre"}));
  EXPECT_TRUE(list.contains("coeur"));
  EXPECT_FALSE(list.contains("cœur"));
}

// Each file that cannot give a list, with its French reason; none may
// block (the FIFO has no writer, /dev/zero never ends).
TEST(WordList, RefusesWhatIsNotAListWithAReasonInFrench) {
  TempDirectory dir;
  dir.write("vide", "");
  dir.write("sans-mots", "l'homme\n123\nÉric\n");
  dir.write("longue", "mot\n" + std::string((std::size_t{1} << 20) + 1, 'a') + "\n");
  dir.write("illisible", "mot\n");
  ::chmod("illisible", 0);
  std::filesystem::create_directory("dossier");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    const char* path;
    const char* reason;
  };
  std::vector<Case> cases = {{"absent", "fichier introuvable"},
                             {"vide", "aucun mot"},
                             {"sans-mots", "aucun mot"},
                             {"longue", "une ligne dépasse 1 Mo"},
                             {"dossier", "ce n'est pas un fichier ordinaire"},
                             {"fifo", "ce n'est pas un fichier ordinaire"},
                             {"/dev/zero", "ce n'est pas un fichier ordinaire"}};
  if (::geteuid() != 0) cases.push_back({"illisible", "impossible de le lire"});  // root reads it anyway
  for (const Case& c : cases) {
    try {
      WordList::read(c.path);
      ADD_FAILURE() << c.path;
    } catch (const WordListError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.reason)) << c.path << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace trombal::words
