/*
 * Pins down the small text helpers, mostly through tables of inputs and results. They split, trim,
 * filter and replace, or answer yes or no about a text. Most rows are edge cases, such as empty
 * text, separators at the ends and bytes next to a range, because callers can rely on these only
 * as long as they stay fixed. Some helpers build on each other's results, as when line breaks are
 * unified before a text is split into lines.
 */
#include "options/text_ops.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitText, PartsIncludingEmptyOnes) {
  struct Case {
    std::string text;
    char separator;
    TextList parts;
  };
  // The number of parts is the number of separators plus one, so no part is dropped: "a,,b" gives
  // three, and an empty text gives one empty part rather than none.
  const Case cases[] = {
      {"", ',', {""}},
      {"a", ',', {"a"}},
      {"a,", ',', {"a", ""}},
      {",a", ',', {"", "a"}},
      {"a,,b", ',', {"a", "", "b"}},
      {",", ',', {"", ""}},
      {"left,top", ',', {"left", "top"}},
      {"1280x720", 'x', {"1280", "720"}},
      {"1280x720x2", 'x', {"1280", "720", "2"}},
      {"a b", ',', {"a b"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(splitText(test.text, test.separator), test.parts) << '"' << test.text << '"';
  }
}

TEST(TrimText, RemovesSpacesTabsAndLineBreaksAtBothEnds) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  // The last row states its length because the text begins with a NUL byte, which must be kept
  // like any other character.
  const Case cases[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"  a  ", "a"},
      {"\ta b\r\n", "a b"},
      {"a\tb", "a\tb"},
      {"\va\v", "\va\v"},  // only the four characters count
      {std::string("\0a", 2), std::string("\0a", 2)},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(trimText(test.text), test.trimmed) << '"' << test.text << '"';
  }
}

TEST(TrimWideText, SameSetOnUtf16) {
  EXPECT_EQ(trimWideText(L""), L"");
  EXPECT_EQ(trimWideText(L" \t\r\n"), L"");
  EXPECT_EQ(trimWideText(L" \tEdit\r\n"), L"Edit");
  EXPECT_EQ(trimWideText(L"My Class"), L"My Class");
}

TEST(ListOperations, TrimEachDropBlankUniqueInOrder) {
  // Trimming keeps the number of entries, so blank ones stay as empty strings.
  EXPECT_EQ(trimEach({" a ", "\tb", "", " "}), (TextList{"a", "b", "", ""}));
  // Blankness is judged as if trimmed, but what remains is returned untouched: " a " keeps its
  // spaces.
  EXPECT_EQ(dropBlank({" a ", "", " \t", "\r\n", "b"}), (TextList{" a ", "b"}));
  EXPECT_EQ(dropBlank({}), TextList{});
  // The first occurrence decides the position, and the comparison respects case, so "B" is kept
  // beside "b".
  EXPECT_EQ(uniqueInOrder({"b", "a", "b", "c", "a", "B"}), (TextList{"b", "a", "c", "B"}));
  EXPECT_EQ(uniqueInOrder({"", "", " "}), (TextList{"", " "}));
}

TEST(UnifyLineBreaks, EachBreakBecomesOneLineFeed) {
  struct Case {
    std::string text;
    std::string unified;
  };
  // A carriage return directly followed by a line feed is one break, and each of the two alone is
  // one as well. So "\r\r\n\n" holds three, while "\n\r" is the wrong way round and counts as two.
  const Case cases[] = {
      {"", ""},         {"a\r\nb\rc\nd", "a\nb\nc\nd"}, {"\r\r\n\n", "\n\n\n"},
      {"\n\r", "\n\n"}, {"no breaks", "no breaks"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(unifyLineBreaks(test.text), test.unified);
  }
  // Three breaks make four lines. Splitting without unifying first would find just the two line
  // feeds.
  EXPECT_EQ(splitText(unifyLineBreaks("a\r\nb\rc\nd"), '\n').size(), 4u);
}

TEST(ReplaceAll, EveryOccurrenceOnceLeftToRight) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
    const char* expected;
  };
  // After a replacement the search goes on behind the inserted value; otherwise a value that holds
  // its own key would be replaced without end. In "aaa" the first two letters become "b", and the
  // single "a" left no longer matches. An empty key changes nothing.
  const Case cases[] = {
      {"a-b-a", "a", "x", "x-b-x"},
      {"{k} {k}", "{k}", "<{k}>", "<{k}> <{k}>"},  // the value holds its own key
      {"ab", "a", "aa", "aab"},
      {"aaaa", "aa", "b", "bb"},  // overlapping occurrences: left to right, no overlap
      {"aaa", "aa", "b", "ba"},
      {"text", "", "x", "text"},  // empty key
      {"text", "zz", "x", "text"},
      {"", "a", "x", ""},
      {"abcabc", "abc", "", ""},  // empty value removes
      {"a&nbsp;&nbsp;b", "&nbsp;", "_", "a__b"},
  };
  for (const Case& test : cases) {
    std::string text = test.text;
    replaceAll(text, test.key, test.value);
    EXPECT_EQ(text, test.expected) << "text \"" << test.text << "\" key \"" << test.key << "\"";
  }
}

TEST(LowerAscii, OnlyAToZ) {
  EXPECT_EQ(lowerAscii("C:\\Games\\GAME.EXE"), "c:\\games\\game.exe");
  // Bytes outside ASCII stay as they are, unlike in lowerText, which lowers Cyrillic as well.
  EXPECT_EQ(lowerAscii("ЁЖ"), "ЁЖ");
  // These four characters are the direct neighbours of A to Z and a to z, where a range that is
  // off by one would show.
  EXPECT_EQ(lowerAscii("@[`{"), "@[`{");
  EXPECT_EQ(lowerAscii(""), "");
}

TEST(CharTests, FirstAndLastByte) {
  EXPECT_TRUE(startsWithChar("-scale", '-'));
  // An empty text has no first or last byte to look at, so the answer must be false.
  EXPECT_FALSE(startsWithChar("", '-'));
  EXPECT_FALSE(startsWithChar("a-", '-'));
  EXPECT_TRUE(endsWithChar("10,", ','));
  EXPECT_FALSE(endsWithChar("", ','));
  EXPECT_FALSE(endsWithChar(",10", ','));
}

TEST(DigitTests, AllDigitsAndDecimalText) {
  struct Case {
    std::string text;
    bool allDigits;
    bool decimal;
  };
  // Decimal text here means at least one digit followed by a dot; whole numbers do not qualify, so
  // no row is true in both columns. It is not a full number check, as "1.5.2" and "1.." pass too.
  const Case cases[] = {
      {"", false, false},     {"0", true, false},    {"0123456789", true, false},
      {"+1", false, false},   {"-1", false, false},  {"1 ", false, false},
      {"1.5", false, true},   {"2.", false, true},   {".5", false, false},
      {"1.5.2", false, true}, {".", false, false},   {"1..", false, true},
      {"1,5", false, false},  {"1e5", false, false}, {"abc", false, false},
      {"١", false, false},  // an Arabic-Indic digit is not a decimal digit here
  };
  for (const Case& test : cases) {
    EXPECT_EQ(isAllDigits(test.text), test.allDigits) << '"' << test.text << '"';
    EXPECT_EQ(isDecimalText(test.text), test.decimal) << '"' << test.text << '"';
  }
}

}  // namespace
