// A file is known by the file system's own numbers, on every host: the same
// file however a path names it, another file even under the same name once
// it has been renamed over the first.
#include "vedrin/file_identity.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/process.h"

namespace vedrin {
namespace {

TEST(file_identity, tells_files_apart_by_the_file_not_the_name) {
  nira_test::scoped_temp_dir dir;
  nira_test::write_file(dir.file("a.c"), "a");
  nira_test::write_file(dir.file("b.c"), "b");
  const file_identity a = identity_of(dir.file("a.c").c_str());
  ASSERT_TRUE(a.known);
  EXPECT_EQ(a, identity_of((dir.path() + "/./a.c").c_str())) << "the same file by another path";
  EXPECT_NE(a, identity_of(dir.file("b.c").c_str()));

  std::FILE* open = std::fopen(dir.file("b.c").c_str(), "r");
  ASSERT_NE(nullptr, open);
  EXPECT_EQ(identity_of(dir.file("b.c").c_str()), identity_of(open));
  std::fclose(open);

  // b.c renamed over a.c: the name stays, the file is another.
  std::filesystem::rename(dir.file("b.c"), dir.file("a.c"));
  EXPECT_NE(a, identity_of(dir.file("a.c").c_str()));
  EXPECT_FALSE(identity_of(dir.file("b.c").c_str()).known);
  EXPECT_NE(identity_of(dir.file("b.c").c_str()), identity_of(dir.file("b.c").c_str())) << "unknown equals nothing";
}

}  // namespace
}  // namespace vedrin
