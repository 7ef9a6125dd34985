/*
 * Feeds short literal documents to the JSON and XML parsers, the JSON encoder, the typed readers
 * and the digests, and compares what comes back. Parsers and readers answer with something that
 * tests false when they have no value, so many cases check just that. The file readers take their
 * text from a scratch disk instead, and a text they cannot parse must yield a reason that begins
 * with the file's name.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "runtime/io/digest.h"
#include "runtime/io/json.h"
#include "runtime/io/xml.h"
#include "support/scratch_files.h"

namespace tw::test {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(Json, RefusesWhatIsNotOneSaneValue) {
    // The explicit length 4 keeps the zero byte and the x behind it, which a plain literal would
    // lose. 1e999 exceeds the range of a double, and 100,000 nested lists could exhaust the stack
    // of a parser that recursed without a limit.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"),
                                    std::string("[]\0x", 4), repeated("[", 100'000) + repeated("]", 100'000)}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
    // The escaped quote comes first, so a depth count that took it for the end of the text would
    // see 200 open lists.
    EXPECT_TRUE(parseJson("[\"\\\"" + repeated("[", 200) + "\"]")) << "brackets in a text are no nesting";
}

TEST(Json, EncodesWholeNumbersWholeAndSurvivesBadText) {
    // NaN has no JSON form and becomes null; the byte ff is not valid UTF-8 and becomes U+FFFD,
    // the bytes ef bf bd.
    const Json value = {{"a", {3.0, -2.5, 1e300, std::nan("")}}, {"b", "x\xff"}};
    EXPECT_EQ(encodeJson(value), "{\"a\":[3,-2.5,1e+300,null],\"b\":\"x\xef\xbf\xbd\"}");
}

TEST(Json, ReadersAnswerAbsentForOtherTypes) {
    const Json record = *parseJson(R"({"n": 3.0, "half": 0.5, "big": 1e10, "t": "3", "none": null, "empty": {},
                                       "numbers": [1, 2], "mixed": [1, "2"]})");
    EXPECT_EQ(integerAt(record, "n"), 3);
    // 1e10 is whole but does not fit a 32-bit integer, and "3" is not converted although it reads
    // as a number.
    for (const char* key : {"half", "big", "t", "none", "missing"}) EXPECT_FALSE(integerAt(record, key)) << key;
    EXPECT_FALSE(textAt(record, "n"));
    EXPECT_FALSE(boolAt(record, "n"));
    EXPECT_FALSE(memberAt(record, "none"));
    EXPECT_FALSE(numberAt(record["numbers"], "n"));
    EXPECT_EQ(numbersAt(record, "numbers"), (std::vector{1.0, 2.0}));
    EXPECT_FALSE(numbersAt(record, "mixed"));
    // An empty object passes for an empty list, while one with members does not.
    EXPECT_TRUE(asList(record["empty"]));
    EXPECT_FALSE(asList(record));
}

TEST(Xml, KeepsOrderAndTextAsWritten) {
    const XmlElement root = *parseXml(
        "<?xml version='1.0'?>\n<Level z='1' a='&lt;2'><Item> true</Item><!-- no --><Gap> </Gap>"
        "<Item>a&amp;&#66;<![CDATA[<c>]]></Item></Level>");
    EXPECT_EQ(root.name, "Level");
    EXPECT_EQ(root.attributes.at(0).name, "z");
    EXPECT_EQ(root.attribute("a"), "<2");
    EXPECT_EQ(root.child("Item")->text, " true");
    EXPECT_EQ(root.child("Gap")->text, " ");
    // Index 1 counts the Item children alone, passing over Gap. Its text joins three spellings:
    // a&amp; gives a&, &#66; gives B, and the CDATA part gives <c> unparsed.
    EXPECT_EQ(root.childrenNamed("Item").at(1)->text, "a&B<c>");
}

TEST(Xml, RefusesBrokenAndBottomlessDocuments) {
    for (const std::string& text :
         {std::string(), std::string("<a><b></a>"), repeated("<a>", 100'000) + repeated("</a>", 100'000)}) {
        EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
    }
}

struct FileReaders : testing::Test, ScratchFiles {};

TEST_F(FileReaders, NameTheFileTheyCannotParse) {
    ASSERT_TRUE(files.write(document("good.json"), "[1]") && files.write(document("bad.json"), "[1"));
    ASSERT_TRUE(files.write(document("good.xml"), "<a/>") && files.write(document("bad.xml"), "<a>"));
    EXPECT_EQ(readJson(files, document("good.json"))->size(), 1u);
    EXPECT_EQ(readXml(files, document("good.xml"))->name, "a");
    EXPECT_THAT(readJson(files, document("bad.json")).error().reason, testing::StartsWith("\"bad.json\": not JSON"));
    EXPECT_THAT(readXml(files, document("bad.xml")).error().reason, testing::StartsWith("\"bad.xml\": not XML"));
    EXPECT_FALSE(readJson(files, document("missing.json")));
}

TEST(Digest, MatchesPublishedValues) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(sha512Hex("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

}  // namespace
}  // namespace tw::test
