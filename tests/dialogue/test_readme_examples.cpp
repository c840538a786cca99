// The worked examples of README.md: each answers file shown there, run
// through the built program, gives the console lines and the result file
// lines shown after it; the commands shown for the results run on them; the
// tables of the answers, the model codes and the references agree with what
// the programs print.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/console_capture.h"
#include "../support/program_run.h"
#include "dorvac/dorvac.h"
#include "zozu/citations.h"

namespace fs = std::filesystem;

namespace {

const fs::path Readme = fs::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";

// The fenced block after the marker "<!-- example: <name> -->", with the
// README's UTF-8 degree sign turned back into the programs' byte 0xB0
// unless `utf8`.
std::string Example(const std::string& readme, const std::string& name, bool utf8 = false) {
    const std::string marker = "<!-- example: " + name + " -->\n```\n";
    const std::size_t at = readme.find(marker);
    if (at == std::string::npos) return "<no example " + name + ">";
    const std::size_t from = at + marker.size();
    const std::size_t to = readme.find("\n```", from);
    std::string block = readme.substr(from, to - from);
    if (utf8) return block;
    for (std::size_t p; (p = block.find("\xC2\xB0")) != std::string::npos;)
        block.replace(p, 2, "\xB0");
    return block;
}

// The text with every run of blanks and line breaks made one blank, so that
// a phrase of the README is found wherever its lines break.
std::string Flat(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (blank && !out.empty() && out.back() == ' ') continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// The section of the README under "## <title>", up to the next one.
std::string Section(const std::string& readme, const std::string& title) {
    const std::size_t at = readme.find("\n## " + title + "\n");
    if (at == std::string::npos) return "";
    const std::size_t end = readme.find("\n## ", at + 4);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::vector<std::string> Lines(const std::string& text) { return Split(text, "\n"); }

// A shell word in single quotes.
std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (const char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command in `dir` without a locale in the environment, as on a
// fresh machine; its standard output.
std::string Shell(const fs::path& dir, const std::string& command) {
    const std::string line = "cd '" + dir.string() + "' && env -i PATH=/usr/local/bin:/usr/bin:/bin sh -c " +
                             Quoted(command) + " > shell_out.txt 2>&1";
    const int raw = std::system(line.c_str());
    std::string out = Slurp(dir / "shell_out.txt");
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) out += "<status " + std::to_string(raw) + ">";
    return out;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// "Author (1999": from each capital letter the shortest run of characters
// outside `stop` followed by " (" and four digits, left to right without
// overlap (what the pattern ([A-Z][^stop]*?) \((\d{4}) finds; written out, as
// GCC 12 warns inside std::regex under the sanitizers).
struct Cited {
    std::string author, year;
};

std::vector<Cited> Author_Years(const std::string& s, const std::string& stop) {
    std::vector<Cited> found;
    const std::size_t n = s.size();
    auto digit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    std::size_t i = 0;
    while (i < n) {
        bool matched = false;
        if (s[i] >= 'A' && s[i] <= 'Z') {
            for (std::size_t j = i + 1; j < n; ++j) {
                if (s.compare(j, 2, " (") == 0 && digit(j + 2) && digit(j + 3) && digit(j + 4) &&
                    digit(j + 5)) {
                    found.push_back({s.substr(i, j - i), s.substr(j + 2, 4)});
                    i = j + 6;
                    matched = true;
                    break;
                }
                if (stop.find(s[j]) != std::string::npos) break;
            }
        }
        if (!matched) ++i;
    }
    return found;
}

class ReadmeExample : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/readme_example_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        readme_ = Slurp(Readme);
        ASSERT_FALSE(readme_.empty()) << Readme;
    }
    void TearDown() override { fs::remove_all(dir_); }

    Program_Run Run(const std::string& program, const std::string& answers) {
        return Run_Program(program, dir_, answers + "\n");
    }
    fs::path dir_;
    std::string readme_;
};

TEST_F(ReadmeExample, ZozuSalinityFromIceMelting) {
    const Program_Run r = Run("zozu", Example(readme_, "zozu answers"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(readme_, "\"Mass% NaCl = 7.86463\""));
    EXPECT_TRUE(Has(r.out, "\n\tMass% NaCl = 7.86463\n"));
    // Three empty lines, then the lines shown.
    const std::string shown = "\n\n\n" + Example(readme_, "zozu salt.txt") + "\n";
    const std::string file = r.File("salt.txt");
    EXPECT_EQ(file.substr(0, shown.size()), shown);
    // The file ends with the salinity table of the ice-melting block.
    std::vector<std::string> lines = Lines(file);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), Example(readme_, "zozu salt.txt end"));
    EXPECT_EQ(lines[lines.size() - 2], "\t\tMolality\tMass%");
    EXPECT_TRUE(Has(file, "\n___________________________________________________________________________"
                          "\nICE MELTING CONDITIONS\n"));
    // The viewing command as the README gives it, without a locale.
    const std::string view = "iconv -f latin1 -t utf-8 salt.txt";
    EXPECT_TRUE(Has(readme_, "`" + view + "`"));
    const std::string utf8 = Shell(dir_, view);
    const std::string shown_utf8 = "\n\n\n" + Example(readme_, "zozu salt.txt", true) + "\n";
    EXPECT_EQ(utf8.substr(0, shown_utf8.size()), shown_utf8);
    EXPECT_TRUE(Has(utf8, "(-5.000000 \xC2\xB0" "C)"));
    // Without -t utf-8 and no locale it stops at the first degree sign, as
    // the README warns.
    EXPECT_TRUE(Has(Shell(dir_, "iconv -f latin1 salt.txt"), "illegal input sequence"));
    EXPECT_TRUE(Has(Flat(readme_), "\"illegal input sequence\""));
}

TEST_F(ReadmeExample, DorvacIsochoreInQuartz) {
    const Program_Run r = Run("DORVAC", Example(readme_, "DORVAC answers"));
    ASSERT_EQ(r.status, 0) << r.err;
    // The console ends with the lines shown (with or without a last line end).
    const std::string end = "\n" + Example(readme_, "DORVAC console");
    std::string out = r.out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    ASSERT_GE(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
    // The file's last row ends with a line end, as the block's does.
    EXPECT_EQ(r.File("quartz.txt"), Example(readme_, "DORVAC quartz.txt") + "\n");
    // The README's script reads the file into T and P columns.
    EXPECT_EQ(Shell(dir_, Example(readme_, "read T P")), Example(readme_, "T P columns") + "\n");
}

// Mass% of each salt against water alone, also with several salts: the
// figures of the README are 100 m M / (m M + 1000) for 1 mol/kg NaCl and KCl.
TEST_F(ReadmeExample, MassPercentOfSeveralSalts) {
    EXPECT_TRUE(Has(Flat(readme_), "1 mol/kg NaCl with 1 mol/kg KCl prints 5.52 and 6.94, "
                                   "where the share of each in the mass of the whole "
                                   "solution would be 5.16 and 6.58"));
    std::string answers = Example(readme_, "DORVAC answers");
    const std::size_t at = answers.find("\n1 0 0 0\n");
    ASSERT_NE(at, std::string::npos);
    answers.replace(at, 9, "\n1 1 0 0\n");
    const Program_Run r = Run("DORVAC", answers);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = r.File("quartz.txt");
    const std::size_t na = file.find("\nNaCl\t"), k = file.find("\nKCl\t\t");
    ASSERT_NE(na, std::string::npos);
    ASSERT_NE(k, std::string::npos);
    EXPECT_EQ(std::round(100.0 * std::atof(file.c_str() + na + 6)), 552.0);
    EXPECT_EQ(std::round(100.0 * std::atof(file.c_str() + k + 6)), 694.0);
    EXPECT_TRUE(Has(file, "\n\n\t\tMass%\t\tMolality\nNaCl\t"));
}

// A file name is one token, and a file of that name is replaced.
TEST_F(ReadmeExample, ResultFileNameIsOneTokenAndReplaced) {
    EXPECT_TRUE(Has(Flat(readme_), "typing `my result.txt` names the file `my`"));
    std::string answers = Example(readme_, "DORVAC answers");
    const std::size_t at = answers.find("quartz.txt");
    ASSERT_NE(at, std::string::npos);
    answers.replace(at, 10, "my result.txt");
    {
        std::ofstream old(dir_ / "my");
        old << "an older file\n";
    }
    const Program_Run r = Run("DORVAC", answers);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected = Example(readme_, "DORVAC quartz.txt");
    expected.replace(expected.find("Filename : quartz.txt"), 21, "Filename : my");
    EXPECT_EQ(r.File("my"), expected + "\n");
    EXPECT_FALSE(r.Has_File("result.txt"));
}

// FeCl2 with Bodnar (1993): the salinity comes out as NaCl, as the README
// says.
TEST_F(ReadmeExample, FeCl2WithBodnarIsNaCl) {
    EXPECT_TRUE(Has(Flat(readme_), "an FeCl2 solution with Bodnar comes out, without a message, "
                                   "as \"Mass% NaCl = 7.86463\" at -5 \xC2\xB0" "C"));
    const Program_Run r = Run("zozu", "2\ny n n n n n n n n n\nn n n n y\n1\n4\n1\n-5");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "\n\tFeCl2 = 100.0\n"));
    EXPECT_TRUE(Has(r.out, "\n\tMass% NaCl = 7.86463"));
}

// The y/n question reads one character: "yes" answers y and leaves "es" for
// the mineral menu, which refuses it with the line the README shows and asks
// again; the run then ends as the example does.
TEST_F(ReadmeExample, YesLeavesEsForTheNextQuestion) {
    std::string answers = Example(readme_, "DORVAC answers");
    const std::size_t at = answers.find("\n1 y\n");
    ASSERT_NE(at, std::string::npos);
    answers.replace(at, 5, "\n1 yes\n");
    const std::string refusal = "\tERROR: \"es\" is not an integer";
    EXPECT_TRUE(Has(readme_, "\n" + refusal + "\n"));
    const Program_Run r = Run("DORVAC", answers);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n" + refusal + "\n"));
    // The file's last row ends with a line end, as the block's does.
    EXPECT_EQ(r.File("quartz.txt"), Example(readme_, "DORVAC quartz.txt") + "\n");
}

// A comma locale in the environment changes nothing of either example: the
// programs read and write numbers with the decimal point whatever the
// user's locale (they never take it from the environment).
TEST_F(ReadmeExample, CommaLocaleInTheEnvironmentChangesNothing) {
    const std::string locales = (dir_ / "locales").string();
    const std::string build = "mkdir -p '" + locales + "' && localedef -i de_DE -f UTF-8 '" +
                              locales + "/de_DE.UTF-8' > /dev/null 2>&1";
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no comma locale can be built here";
    const struct {
        const char* program;
        const char* answers;
        const char* file;
    } examples[] = {{"zozu", "zozu answers", "salt.txt"},
                    {"DORVAC", "DORVAC answers", "quartz.txt"}};
    for (const auto& e : examples) {
        const Program_Run plain = Run(e.program, Example(readme_, e.answers));
        const std::string plain_file = plain.File(e.file);
        setenv("LOCPATH", locales.c_str(), 1);
        for (const char* var : {"LC_ALL", "LANG", "LC_NUMERIC"}) setenv(var, "de_DE.UTF-8", 1);
        const Program_Run comma = Run(e.program, Example(readme_, e.answers));
        for (const char* var : {"LOCPATH", "LC_ALL", "LANG", "LC_NUMERIC"}) unsetenv(var);
        EXPECT_EQ(comma.status, 0) << e.program;
        EXPECT_EQ(comma.out, plain.out) << e.program;
        EXPECT_EQ(comma.err, plain.err) << e.program;
        EXPECT_EQ(comma.File(e.file), plain_file) << e.program;
        EXPECT_TRUE(Has(plain_file, ".000000")) << e.program;
    }
}

// In zozu's component list "yes" answers three y/n questions: H2O y, CO2 e
// and CH4 s (both no); the fourth prompt meets the end of the input.
TEST_F(ReadmeExample, YesAnswersThreeComponentsInZozu) {
    EXPECT_TRUE(Has(readme_, "`yes` switches the first\ncomponent on and answers the next two"));
    const Program_Run r = Run("zozu", "2\nyes");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "\n\tH2O\t\ty/n: \tCO2\t\ty/n: \tCH4\t\ty/n: \tN2\t\ty/n: "));
    EXPECT_FALSE(Has(r.out, "\tC2H6"));
}

// Capitals answer the y/n questions as the small letters do: N at DORVAC's
// continue question shows the menu again, Y in zozu's component list
// includes the component; another character keeps its old meaning.
TEST_F(ReadmeExample, CapitalYAndNAsTheTableSays) {
    const std::string answers_table = Section(readme_, "Answering the programs");
    EXPECT_TRUE(Has(answers_table, "| `DORVAC` | goes on with the model | shows the model menu "
                                   "again | goes on with the model, without a message |"));
    EXPECT_TRUE(Has(answers_table, "| `zozu` | includes the component | leaves it out | leaves "
                                   "it out, without a message |"));
    const std::string head = "Equation of state for isochore calculation";
    std::string answers = Example(readme_, "DORVAC answers");
    const std::size_t at = answers.find("\n1 y\n");
    ASSERT_NE(at, std::string::npos);
    for (const char* answer : {"1 N 1 y", "1 x"}) {
        std::string changed = answers;
        changed.replace(at + 1, 3, answer);
        const Program_Run r = Run("DORVAC", changed);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Count(r.out, head), answer[2] == 'N' ? 2 : 1) << answer;
        EXPECT_EQ(r.File("quartz.txt"), Example(readme_, "DORVAC quartz.txt") + "\n") << answer;
    }
    // Y and N in zozu's list give what y and n give; x leaves a component out.
    const Program_Run small = Run("zozu", "2\ny n y n n n n n n n\nn n n n n");
    const Program_Run capital = Run("zozu", "2\nY N Y x n n n n n n\nN N N N N");
    EXPECT_EQ(capital.status, 1);
    EXPECT_TRUE(Has(small.out, "Non-aqueous phase: mixture CH4\n"));
    EXPECT_EQ(capital.out, small.out);
}

// The install command puts the two programs, and nothing else, into
// <prefix>/bin.
TEST_F(ReadmeExample, InstallPutsOnlyThePrograms) {
    EXPECT_TRUE(Has(readme_, "\n    cmake --install build/default --prefix ~/.local\n"));
    const std::string out = Shell(dir_, "cmake --install '" KESTRANE_BINARY_DIR "' --prefix prefix");
    EXPECT_FALSE(Has(out, "<status")) << out;
    std::set<std::string> installed;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "prefix"))
        if (!entry.is_directory()) installed.insert(fs::relative(entry.path(), dir_ / "prefix"));
    EXPECT_EQ(installed, (std::set<std::string>{"bin/DORVAC", "bin/zozu"}));
}

// The rows of the model-code table: code and the four cells after it.
struct Code_Row {
    int code;
    std::string publication, composition, range, menus;
};

std::vector<Code_Row> Code_Table(const std::string& readme) {
    std::vector<Code_Row> rows;
    for (const std::string& line : Lines(Section(readme, "Model codes"))) {
        if (line.size() < 4 || line[0] != '|' || !std::isdigit(static_cast<unsigned char>(line[2])))
            continue;
        const std::vector<std::string> cells = Split(line.substr(2, line.size() - 4), " | ");
        if (cells.size() != 5) {
            rows.push_back({-1, line, "", "", ""});
            continue;
        }
        rows.push_back({std::atoi(cells[0].c_str()), cells[1], cells[2], cells[3], cells[4]});
    }
    return rows;
}

// A fluid of DORVAC's menus as the table names it.
void Set_Fluid(const std::string& name) {
    dorvac::Reset_State();
    static const char* const gases[10] = {"H2O", "CO2", "CH4", "N2", "C2H6",
                                          "H2S", "NH3", "H2",  "O2", "CO"};
    std::string base = name;
    const bool salt = base.size() > 7 && base.substr(base.size() - 7) == " + salt";
    if (salt) base.resize(base.size() - 7);
    if (salt) dorvac::yion[0] = dorvac::yion[4] = 0.05;
    if (base == "H2O-CO2") {
        dorvac::ygas[0] = 0.8, dorvac::ygas[1] = 0.1;
    } else if (base == "H2O-CO2-CH4") {
        dorvac::ygas[0] = 0.7, dorvac::ygas[1] = 0.1, dorvac::ygas[2] = 0.1;
    } else if (base == "other") {
        dorvac::ygas[1] = 0.45, dorvac::ygas[3] = 0.45;
    } else {
        for (int k = 0; k < 10; ++k)
            if (base == gases[k]) dorvac::ygas[k] = salt ? 0.9 : 1.0;
    }
}

// The reference block of a DORVAC code, its lines without their tabs.
std::vector<std::string> Block(int code) {
    dorvac::Reset_State();
    dorvac::ygas[0] = 1.0;
    dorvac::EoS = code;
    ConsoleScript console("100 y");
    dorvac::Stage_Details();
    std::vector<std::string> block;
    const std::string out = console.Output();
    const std::size_t from = out.find("\nDetails Reference:\n");
    const std::size_t to = out.find("\n\n\t\tHomogenisation Temperature");
    for (std::string line : Lines(out.substr(from + 20, std::min(to, out.find("\n\nWould you")) - from - 20))) {
        const std::size_t text = line.find_first_not_of(" \t");
        if (text != std::string::npos) block.push_back(line.substr(text));
    }
    return block;
}

// A field of a block ("Composition", "Limits"): its line and the indented
// lines that go on with it, joined by "; ".
std::string Field(int code, const std::string& name) {
    dorvac::Reset_State();
    dorvac::ygas[0] = 1.0;
    dorvac::EoS = code;
    ConsoleScript console("100 y");
    dorvac::Stage_Details();
    const std::vector<std::string> lines = Lines(console.Output());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Most blocks indent their lines with a tab; Peng & Robinson's
        // composition and limits stand at the margin.
        const std::string head = name + " : ";
        const std::size_t at = lines[i].find_first_not_of('\t');
        if (at == std::string::npos || lines[i].compare(at, head.size(), head) != 0) continue;
        std::string field = lines[i].substr(at + head.size());
        for (std::size_t j = i + 1; j < lines.size() && lines[j].compare(0, 2, "\t ") == 0; ++j)
            field += "; " + lines[j].substr(lines[j].find_first_not_of(" \t"));
        return field;
    }
    return "<no " + name + " line>";
}

std::string Model_Line(int code) {
    dorvac::Reset_State();
    dorvac::EoS = code;
    std::FILE* f = std::tmpfile();
    dorvac::stream = f;
    dorvac::Stage_Model_Line();
    dorvac::stream = nullptr;
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Every DORVAC code of the table names the model as the result file does,
// with the composition and range of its reference block; its menu items
// pick it; every menu item of every fluid is in the table, and every code
// DORVAC serves.
TEST_F(ReadmeExample, ModelCodeTableAgreesWithDorvac) {
    const std::vector<Code_Row> rows = Code_Table(readme_);
    ASSERT_GE(rows.size(), 28u);
    std::set<int> table_codes;
    std::map<std::string, std::map<int, int>> menus;  // fluid -> item -> code
    for (const Code_Row& row : rows) {
        ASSERT_GT(row.code, -1) << row.publication;
        if (!Has(row.menus, "DORVAC: ")) continue;
        table_codes.insert(row.code);
        EXPECT_EQ(Model_Line(row.code), "\nEquation of state : " + row.publication) << row.code;
        EXPECT_EQ(Field(row.code, "Composition"), row.composition) << row.code;
        EXPECT_EQ(Field(row.code, "Limits"), row.range) << row.code;
        std::string list = row.menus.substr(row.menus.find("DORVAC: ") + 8);
        list = list.substr(0, list.find(';'));
        for (const std::string& entry : Split(list, ", ")) {
            const std::size_t blank = entry.rfind(' ');
            const std::string fluid = entry.substr(0, blank);
            const int item = std::atoi(entry.c_str() + blank + 1);
            EXPECT_EQ(menus[fluid].count(item), 0u) << entry;
            menus[fluid][item] = row.code;
        }
    }
    for (int code = -1; code <= 100; ++code)
        EXPECT_EQ(dorvac::Model_Served(code), table_codes.count(code) == 1) << code;
    EXPECT_EQ(menus.size(), 17u);
    for (const auto& [fluid, items] : menus) {
        for (const auto& [item, code] : items) {
            Set_Fluid(fluid);
            ConsoleScript console(std::to_string(item));
            dorvac::Stage_Model_Menu();
            EXPECT_EQ(dorvac::EoS, code) << fluid << " item " << item;
            // The items of the table are all the menu shows.
            EXPECT_EQ(Count(console.Output(), "\n\t("), static_cast<int>(items.size())) << fluid;
            EXPECT_EQ(items.rbegin()->first, static_cast<int>(items.size())) << fluid;
        }
    }
    // A typed code bypasses the choice: code 9 for a CO2 brine, whose menu
    // shows two items.
    EXPECT_TRUE(Has(Flat(readme_), "code 9 is accepted for a CO2 brine, whose menu shows only "
                                   "items 1 and 2"));
    {
        Set_Fluid("H2O-CO2 + salt");
        ConsoleScript console("9");
        dorvac::Stage_Model_Menu();
        EXPECT_EQ(dorvac::EoS, 9);
        EXPECT_EQ(Count(console.Output(), "\n\t("), 2);
    }
    // An item comes first: 9 in the menu of pure H2O is its item 9.
    EXPECT_TRUE(Has(Flat(readme_), "in the 13 items of pure H2O 9 is item 9, Sterner & Bodnar "
                                   "(code 60)"));
    Set_Fluid("H2O");
    ConsoleScript console("9");
    dorvac::Stage_Model_Menu();
    EXPECT_EQ(dorvac::EoS, 60);
}

// zozu's gas-mixture items: item k and the code of the table give the same
// report, which names the model by its citation.
TEST_F(ReadmeExample, ModelCodeTableAgreesWithZozu) {
    std::map<int, int> items;  // item -> code
    for (const Code_Row& row : Code_Table(readme_)) {
        const std::size_t at = row.menus.find("zozu: gas mixture ");
        if (at == std::string::npos) continue;
        items[std::atoi(row.menus.c_str() + at + 18)] = row.code;
        if (!Has(row.menus, "DORVAC")) {
            EXPECT_EQ(row.publication, EoS_Citation(row.code));
        }
    }
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.rbegin()->first, 10);
    // A number that is an item comes first: 10 is item 10, so code 10 is
    // reached only as item 7.
    EXPECT_TRUE(Has(Flat(readme_), "(10 is item 10, Duan et al. (1996); Bowers & Helgeson, "
                                   "code 10, is item 7)"));
    const std::string head = "2\nn y y n n n n n n n\nn n n n n\n0.8 0.2\n1 0.5 2 ";
    for (const auto& [item, code] : items) {
        const fs::path by_item = dir_ / "item", by_code = dir_ / "code";
        fs::create_directory(by_item);
        fs::create_directory(by_code);
        const Program_Run a = Run_Program("zozu", by_item, head + std::to_string(item) + "\nr.txt\n");
        const Program_Run b = Run_Program("zozu", by_code, head + std::to_string(code) + "\nr.txt\n");
        EXPECT_EQ(a.status, 0) << item;
        if (code > 10) {
            EXPECT_EQ(a.File("r.txt"), b.File("r.txt")) << item << " " << code;
        } else {
            EXPECT_TRUE(Has(b.File("r.txt"), std::string("\nEquation of state: ") +
                                                 EoS_Citation(items.at(code)) + "\n"))
                << code;
        }
        // Thiery et al. describe a liquid-like mixture with Lee & Kesler, and
        // the report names that.
        const std::string named = code == 63 ? EoS_Citation(39) : EoS_Citation(code);
        EXPECT_TRUE(Has(a.File("r.txt"), "\nEquation of state: " + named + "\n"))
            << item << " " << code;
        fs::remove_all(by_item);
        fs::remove_all(by_code);
    }
}

// The References: each cited text is one the programs print, and every
// citation the programs print is among them.
TEST_F(ReadmeExample, ReferencesAreThePrograms) {
    const std::string refs = Section(readme_, "References");
    ASSERT_FALSE(refs.empty());
    // What the programs print: the reference blocks of every DORVAC code, the
    // citations of zozu's reports, and the consoles of runs through the menus.
    std::string printed;
    std::vector<std::string> block_citations;
    for (int code = 0; code <= 100; ++code) {
        if (const char* c = EoS_Citation(code)) printed += std::string("\n") + c + "\n";
        if (!dorvac::Model_Served(code)) continue;
        for (const std::string& line : Block(code)) {
            printed += "\n" + line + "\n";
            if (line.compare(0, 11, "Composition") == 0) break;
            block_citations.push_back(line);
        }
    }
    // The consoles show the menus and the citation lines of the host
    // minerals, the Henry's-law constants and the salting-out coefficients.
    const std::string consoles =
        Run("zozu", Example(readme_, "zozu answers")).out +
        Run("DORVAC", Example(readme_, "DORVAC answers")).out +
        Run("zozu", "2\ny y y y y n n n n n\ny n n n n\n0.4 0.3 0.2 0.1\n1 0.5 2 5").out;
    printed += consoles;
    int lines = 0;
    for (const std::string& line : Lines(refs)) {
        if (line.compare(0, 2, "- ") != 0) continue;
        ++lines;
        const std::size_t dash = line.find(" \xE2\x80\x94 ");
        ASSERT_NE(dash, std::string::npos) << line;
        for (const std::string& cited : Split(line.substr(2, dash - 2), "; "))
            EXPECT_TRUE(Has(printed, cited)) << cited;
    }
    EXPECT_GE(lines, 50);
    const std::string flat = Flat(refs);
    for (const std::string& cited : block_citations) EXPECT_TRUE(Has(flat, cited)) << cited;
    // zozu's citations by author and year: "Holloway (1977, 1981)" is found
    // as "Holloway (1977".
    for (int code = 0; code <= 100; ++code) {
        const char* c = EoS_Citation(code);
        if (c == nullptr) continue;
        const std::string text = c;
        int groups = 0;
        for (const Cited& m : Author_Years(text, "()")) {
            ++groups;
            EXPECT_TRUE(Has(flat, m.author + " (" + m.year)) << text;
        }
        if (groups == 0) {
            EXPECT_TRUE(Has(flat, text)) << text;
        }
    }
    // Every author and year on those consoles; a menu year that differs from
    // the report's is named as such ("the menu line reads 1987").
    int found = 0;
    for (const std::string& line : Lines(consoles)) {
        for (const Cited& m : Author_Years(line, "():,")) {
            ++found;
            const std::string& author = m.author;
            const std::string& year = m.year;
            if (Has(flat, author + " (" + year)) continue;
            EXPECT_TRUE(Has(flat, author + " (") && Has(flat, "the menu line reads " + year))
                << line;
        }
    }
    EXPECT_GE(found, 40);
}

}  // namespace
