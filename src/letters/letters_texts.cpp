// The story in the box: the transcriber's introduction and the eight letters copied from the box,
// and the writer that puts one of them into a text box.
#include "letters/letters_texts.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "common/app_config.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/error_messages.h"
#include "letters/code_words.h"

namespace quorvel::modLettersFromTheBox {

namespace {

// Both patterns in MakeHeaderLine are exactly this long, and its copy loop relies on that. The NUL
// of the literal is not counted.
constexpr std::size_t HeaderLength = 18;

// "Letter k (NN or C)": C is letter k of the second code word, NN its place in the alphabet.
// Letters 7 and 8 turn the pair round: "Letter k (C or NN)".
constexpr std::array<char, HeaderLength> MakeHeaderLine(int k)
{
    // Decides which pattern is used and, further down, where the capital and the number go. The
    // three choices have to agree, or characters would land on the brackets or on the word "or".
    const bool numberFirst = k <= 6;
    const std::string_view pattern = numberFirst ? "Letter 0 (00 or A)" : "Letter 0 (A or 00)";
    // k counts from 1 and the word's characters from 0, so k must lie between 1 and 8: letter 1
    // reads index 0 and letter 8 reads index 7.
    const char capital = SecondCodeWord[static_cast<std::size_t>(k - 1)];
    // A gives 1 and Z gives 26. The check in code_words.h admits capitals only, so the place
    // always fits the two digits kept for it.
    const int place = capital - 'A' + 1;
    std::array<char, HeaderLength> line {};
    // The pattern is copied whole first; the lines below then overwrite its placeholders, the
    // digit 0, the pair 00 and the A.
    for (std::size_t i = 0; i < HeaderLength; ++i)
        line[i] = pattern[i];
    // Index 7 is the single digit after "Letter ". Adding k to '0' works for one digit only, which
    // is enough for eight letters.
    line[7] = static_cast<char>('0' + k);
    // Counted in the patterns from 0. In "Letter 0 (00 or A)" the number fills 10 and 11 and the
    // capital stands at 16. In "Letter 0 (A or 00)" the capital stands at 10 and the number fills
    // 15 and 16.
    const std::size_t capitalAt = numberFirst ? 16 : 10;
    const std::size_t numberAt = numberFirst ? 10 : 15;
    line[capitalAt] = capital;
    // The tens digit is written even when it is zero, which keeps the line's length fixed. For a
    // capital E the place is 5, so 5 / 10 gives '0' and 5 % 10 gives '5': letter 3 would read
    // "Letter 3 (05 or E)", and letter 7 "Letter 7 (E or 05)". For a T the place is 20 and the
    // digits are '2' and '0'.
    line[numberAt] = static_cast<char>('0' + place / 10);
    line[numberAt + 1] = static_cast<char>('0' + place % 10);
    return line;
}

// Letter k: its header line followed by the rest of its text (a literal, without its NUL).
template <std::size_t N> constexpr std::array<char, HeaderLength + N - 1> WithHeaderLine(int k, const char (&rest)[N])
{
    // N counts the literal's terminating NUL, hence the - 1. For the literal "ab" N is 3 and the
    // result has 18 + 2 = 20 characters.
    std::array<char, HeaderLength + N - 1> text {};
    const std::array<char, HeaderLength> header = MakeHeaderLine(k);
    for (std::size_t i = 0; i < HeaderLength; ++i)
        text[i] = header[i];
    // Stops one short of N and so leaves out the NUL. Written as i + 1 < N, the test needs no
    // subtraction on an unsigned value. With "ab" it copies to indices 18 and 19.
    for (std::size_t i = 0; i + 1 < N; ++i)
        text[HeaderLength + i] = rest[i];
    return text;
}

// Each letter's array has a type of its own, because its length is part of the type; as views they
// all fit into one table. The view owns nothing and its text has no terminating NUL, so the array
// must outlive it and readers must use the length. The letters below are namespace constants and
// last as long as the program.
template <std::size_t N> constexpr std::string_view View(const std::array<char, N> &text)
{
    return std::string_view(text.data(), N);
}

// Text 0, the only one without a header line. The second code word is joined in by the compiler as
// a neighbouring literal, so the setting has to be a string literal. The header lines take their
// capitals from the same setting, and the numbering described here, one for A and two for B, is
// the one MakeHeaderLine computes; a change to either has to keep the two in step.
constexpr std::string_view Introduction
    = "Please help me... no time left\r\n\r\n"
      "Something in the attic spoke to me. It was not a voice, but a thought that was not my own, quiet"
      " and patient, and it told me to keep the documents from the box in a safe place. I could think "
      "of nowhere safer than this, so I have encoded them into this little program.\r\n\r\n"
      "The documents tell a story, though I do not yet understand all of it. There are eight letters, "
      "compiled by several hands over many years, and between them they hold snippets of documents more"
      " than four hundred years old. Some are copies of copies; some are in a hand I could barely read."
      " I have kept them as I found them.\r\n\r\n"
      "Most of the letters are correspondence between three university professors, one in Cambridge, "
      "one in Oxford and one in Wellington, New Zealand, and I found them here, in this house, in a tin"
      " box beneath the attic boards. How they came to the man who lived here in the 1970s is unknown "
      "to me. He is remembered in the town for a sadder reason: one winter night, in this house, he "
      "took the lives of his wife and children and then his own, and no one has ever said why. The "
      "neighbours lower their voices when they speak of it, and I have stopped asking.\r\n\r\n"
      "Before I shelved the box again, in the back bedroom that I fear and no longer enter after dark, "
      "I sat one evening and deciphered the numbers written on each letterhead. Each number stands for "
      "a letter of the alphabet, one for A, two for B and so on, and read in order they spell the "
      "word " QUORVEL_SECOND_CODE_WORD ". I knew the word at once, and it chilled me, because " QUORVEL_SECOND_CODE_WORD
      " was the name painted on "
      "the bow of my grandfather's little fishing boat, the boat I sailed in every summer as a child. "
      "That cannot be chance.\r\n\r\n"
      "The letters seem to be in chronological order. I have copied only the parts that seemed "
      "relevant; the rest I could not read.\r\n\r\n"
      "quorvel.  19th June 2009";

// The number passed here sets the header line, and the constant's place in StoryTexts sets which
// button shows it, so both must be the same. Each text begins with two line breaks: the first ends
// the header line, the second leaves an empty line below it. Header and text are put together at
// compile time.
constexpr auto Letter1 = WithHeaderLine(1,
    "\r\n\r\n"
    "Behold two mirrors.\r\n\r\n"
    "One of pain, and one of joy.\r\n\r\n"
    "Bound together in a mosaic of a thousand pieces, each piece a face and each face a window, so "
    "that whoever looks into the one looks into the other and cannot tell the sorrow from the "
    "gladness.\r\n\r\n"
    "All things are one.\r\n\r\n"
    "The stone and the star, the sea and the one who sails upon it, the hand that writes and the eye "
    "that reads: all are one thing, seen from the two sides of the glass.\r\n\r\n"
    "What is reflected is never lost.\r\n\r\n"
    "Love is the frame that holds the two mirrors together; without it the pieces fall apart.\r\n\r\n"
    "Look, and be looked upon.\r\n\r\n"
    "But heed this warning, child: all is not what it seems. The face in the glass smiles when you "
    "smile, yet it was smiling before you came, and it will smile still when you have gone.\r\n\r\n"
    "Do not trust the quiet.\r\n\r\n"
    "Wake now, child.\r\n\r\n"
    "Wake from this reality, as a sleeper wakes from a dream of falling, and remember the other side "
    "of the glass, where you have always been.\r\n\r\n\r\n"
    "[Quorvel Note: Written in English, in a careful rounded hand, beneath a seal that is inscribed "
    "twice on the lid of the box, once in Greek letters and once in runes. The English transcriber "
    "did not sign it.]");

// Neighbouring literals are joined with nothing between them, so a space between two words has to
// stand at the end of one piece or the start of the next. A line break in the source does not show
// in the window; only \r\n does.
constexpr auto Letter2 = WithHeaderLine(2,
    "\r\n\r\n"
    "October 1588.\r\n"
    "My dearest sister, I write by the last of the light, for there is news. Today our friendly "
    "neighbours from across the river came again to barter, bringing maize and dried fish. With them "
    "came a man they keep as a slave, taken from a tribe of the north, a tall and quiet man with a "
    "scar across his brow. When he saw our little township he grew excited and spoke long and fast, "
    "pointing at our houses and our iron pots, and then far away to the north and the east. Our "
    "neighbours say he has seen houses like ours before. If that be true, there is another settlement"
    " of Europeans in this land, and we are not so alone as we feared.\r\n\r\n"
    "[Quorvel Note: This excerpt was handwritten in an older English, with a label in the margin that"
    " reads 'Letters of the Colonie, 1587 to 1589'. What you see here is my translation into modern "
    "English.]");

// The closing note in square brackets is part of the same text and gets no treatment of its own;
// it is shown just as it is written here.
constexpr auto Letter3 = WithHeaderLine(3,
    "\r\n\r\n"
    "A dog came out of the forest this morning and walked into the township as if it had always lived"
    " here. It is a hound of a breed our own country keeps, long in the leg and grey about the "
    "muzzle, and it bears the mark of a collar on its neck. It will not leave us; it sleeps by the "
    "chapel door and follows the children to the well. The elders say that no people of this land "
    "keep such a dog, and they take it as further proof of a European settlement elsewhere.\r\n\r\n"
    "[Quorvel Note: The source is a mimeographed copy, faded to a light blue, the letters soft at "
    "their edges as they always are on such copies. Someone has underlined the word 'collar' twice in"
    " pencil. There is no date on this page and no signature.]");

constexpr auto Letter4 = WithHeaderLine(4,
    "\r\n\r\n"
    "The men came back at dusk, three days later than they had promised, and two of them did not "
    "walk: they were carried on litters of branches and were already dead, though there was no mark "
    "upon them that any of us could find. The others would not say what had happened. They brought "
    "with them a box, flat and rectangular, four feet and two inches long, three feet wide and no "
    "more than five inches deep, made of two dark slabs laid one upon the other and held together at "
    "the corners by lodestone, so that a knife blade pulls toward the corners and cannot easily be "
    "drawn away.\r\n\r\n"
    "[Quorvel Note: The source is a sheet of fine, brittle paper, cracked along its folds. Only this "
    "part could be read. The rest of the sheet is covered by blood, long since dried to brown, and I "
    "did not try to clean it. I washed my hands after copying it.]");

// Paragraphs are kept apart by a double \r\n, and the lines within them are left for the text box
// to wrap. A single \r\n serves for lines that belong together, such as the date and place in
// letter 7.
constexpr auto Letter5 = WithHeaderLine(5,
    "\r\n\r\n"
    "The governor called the whole town together in the square today and told us his decision. We are"
    " to sail for England at once, every man, woman and child, in the two largest ships, though "
    "neither is fit for so long a voyage and the carpenters shake their heads over both. The cargo is"
    " to be divided between them, so that if one ship is lost the other may yet come home.\r\n\r\n"
    "He would not say it plainly before the children, but we all understood him. The devices that the"
    " men found in the north are too extraordinary to be left behind, and they must not fall into the"
    " hands of our enemies, whose sails were seen twice this summer off the outer banks. One of the "
    "devices is the box. The other is larger, wrapped in sailcloth, and four men carried it aboard "
    "the second ship by night; no one is permitted to see it. My husband says that it is only glass. "
    "I do not believe him, for he will not look at me when he says it.\r\n\r\n"
    "[Quorvel Note: These are two pages cut from an old leather-bound book. Most of the book is "
    "water-damaged; only these two pages could still be read.]");

// The empty brackets are part of the story and mark gaps in its source, as the note at the end
// says. They are not placeholders: nothing fills them in, and they must stay as they are.
constexpr auto Letter6 = WithHeaderLine(6,
    "\r\n\r\n"
    "From the log of the caravel Sao Cristovao, in February of 1589\r\n"
    "Entries from the 11th day of February to the 3rd day of March, 1589\r\n\r\n"
    "On the 11th of February, in fair weather on the high seas, we sighted a small English ship lying"
    " low in the water and sinking, and I ordered her taken. We found aboard her forty-five souls, "
    "men, women and children, half starved, and in her hold an enormous mirror of ancient glass in a "
    "frame of dark wood carved all about with Norse inscriptions. We took them aboard, and the mirror"
    " with them.\r\n\r\n"
    "[] they speak of a companion ship, lost to them in a storm off the banks, and they grieve for []"
    " the other ship []\r\n\r\n"
    "[] the boy says that they saw evil in the glass []\r\n\r\n"
    "[] Our Father, who art in []\r\n\r\n"
    "[] no man will stand watch near it []\r\n\r\n"
    "[] and I confess it here, so that it may be known, that I went down into the hold alone on the "
    "night of the 27th, drew back the sailcloth and looked into the mirror. I will not write what I "
    "saw. I will say only that the glass did not show my own face as it is, and that when I came up "
    "on deck again the stars had moved. I regret it more than any other deed of my life. The English "
    "say that the mirror was carried out of the north of their new country in the time of their "
    "grandfathers' grandfathers, and that it was old even then. I believe them. I have decided that "
    "we shall not carry it to Lisbon. We shall put the English ashore, with their mirror and every "
    "piece of their cargo, on an island of the Azores [] and may God forgive me []\r\n\r\n"
    "On the 3rd of March we put them ashore on the island of Flores, with fresh water, bread, salt "
    "fish and seed enough for a season. The mirror we left upon the beach, face down in the sand.\r\n\r\n"
    "[Quorvel note: Handwritten in English, in a neat modern hand, on the letterhead of a library in "
    "Lisbon. The translator marked each gap in the original with a pair of empty brackets, and I have"
    " kept them.]");

// The first letter whose header puts the capital before the number, since k is above 6. The text
// after the header is joined on in the same way as before.
constexpr auto Letter7 = WithHeaderLine(7,
    "\r\n\r\n"
    "January 1938\r\n"
    "Tavistock, Devon\r\n\r\n"
    "Professor,\r\n\r\n"
    "I write, as I promised I would, to tell you that I have seen the device, and that it is "
    "everything you were told of it and something more. It is a mirror, or it was once; the glass is "
    "very dark now, and yet when I stood before it I had the strongest feeling that it was not I who "
    "looked into it, but it that looked back at me, patiently, as one regards a visitor who has come "
    "a long way. I have not slept well since.\r\n\r\n"
    "The frame is of black oak, worn smooth, and carved all round with a script that I am certain is "
    "Viking; there are runes at every corner and a line of them across the top. The family's story is"
    " that a great-grandfather, a sailor, brought it home from the Azores, where it had lain in a "
    "chapel for as long as anyone there could remember. I have agreed a price with its owner, a widow"
    " who seems glad to be rid of it, and she will keep it covered until your man can come for it.\r\n\r\n"
    "Yours sincerely\r\n\r\n"
    "Ellacombe\r\n\r\n"
    "[Quorvel note: This letter is reproduced whole, typed on thin paper and signed in ink. I keep "
    "returning to the name. In the summer of 1976 this house was let as a rental property, and the "
    "tenant written in the old rent book that I found in the hall table is a young man named "
    "Ellacombe. He was far too young to have written this letter, yet a name so unusual can hardly "
    "turn up twice by chance. How were the two related?]");

// Takes its capital from the last character of the second code word, so a further letter would
// need a longer word as well as another entry in the table.
constexpr auto Letter8 = WithHeaderLine(8,
    "\r\n\r\n"
    "To: The Department of Anthropology, Victoria University of Wellington, New Zealand\r\n\r\n"
    "From: [illegible]\r\n\r\n"
    "Sir, I read with great interest the article in your department's bulletin on the skull found in "
    "the dunes north of Wellington, which your colleagues believe to be that of a woman of European "
    "ancestry, and which they date to long before any European is known to have settled in New "
    "Zealand. The article supposes that she came from some early shipwreck, a Spanish or a Portuguese"
    " vessel blown far off its course. I do not think that is the answer, and I write to tell you "
    "why. I believe I know where she came from, and what her people carried with them, for my own "
    "grandfather spoke of it often when I was a boy, and of a mirror that []\r\n\r\n"
    "[Quorvel Note: Cut from a magazine or a newspaper, with scissors and not quite straight, and "
    "pasted onto card. There is no name of a paper and no date. Only the numerals 197, written in "
    "pencil in the top corner, suggest the 1970s; the last digit has been torn away with the corner.]");

// The index is the story text's number: 0 for the introduction and k for letter k. UnlockLetters
// asks for 0 and CheckCodePosition for i + 1, so the order must not change. An entry left out at
// the end would still compile and give an empty text, while one too many would not compile.
constexpr std::array<std::string_view, StoryTextCount> StoryTexts {
    Introduction,
    View(Letter1),
    View(Letter2),
    View(Letter3),
    View(Letter4),
    View(Letter5),
    View(Letter6),
    View(Letter7),
    View(Letter8),
};

}  // namespace

QString StoryText(int n)
{
    // Tested as a signed number before the cast below. Unlike in HeaderLine, 0 is a valid number
    // here, because it selects the introduction.
    if (n < 0 || n >= StoryTextCount)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    const std::string_view text = StoryTexts[static_cast<std::size_t>(n)];
    // The length is passed along because the letters have no terminating NUL to stop at. It counts
    // bytes, and the bytes are read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString HeaderLine(int k)
{
    // Starts at 1 because the introduction has no header line. A k of 0 would also make
    // MakeHeaderLine read before the start of the code word.
    if (k < 1 || k >= StoryTextCount)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    // The same function builds the headers inside the letters at compile time, so the line
    // returned here cannot differ from the one at the top of letter k.
    const std::array<char, HeaderLength> line = MakeHeaderLine(k);
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

QString LetterFailureTitle(int n)
{
    const QString exe = appIdentity().executableName;
    // The introduction has a title of its own; the letters share the pattern below.
    if (n == 0)
        return exe + QStringLiteral(" Letter00 Header ");
    // The number is padded with zeros to two digits, so n = 3 gives the program's name followed by
    // " Letter03 ".
    return exe + QStringLiteral(" Letter%1 ").arg(n, 2, 10, QLatin1Char('0'));
}

// Shows story text n through the target and does not pass a failure on as an error: guarded
// reports it under the title for n, and the plain font is set. The callers therefore carry on
// after a failed write, UnlockLetters into state "2" and CheckCodePosition to enabling the next
// button.
void WriteLetterText(LetterTarget &target, int n, Messages &messages)
{
    const bool written = guarded(messages, DescriptionErrorForm(LetterFailureTitle(n)), [&] {
        // The target is enabled and emptied before the new text is fetched. If StoryText raises
        // its error, for a number out of range, the previous text is already gone and cannot be
        // taken for the one asked for.
        target.enable();
        target.setText(QString());
        target.setText(StoryText(n));
    });
    // Reached when any step above failed. The font is left alone after a successful write, so a
    // plain font chosen by a double-click stays for the letters that follow.
    if (!written)
        target.setFontName(PlainFontName);
}

}  // namespace quorvel::modLettersFromTheBox
