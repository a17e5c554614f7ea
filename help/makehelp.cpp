// SPDX-License-Identifier: GPL-3.0-or-later
//
// Builds the help document: a PDF set from a small plain-text source. The
// document is tagged (headings, paragraphs and lists in reading order) and
// carries its language and title, so that a screen reader reads it as a
// document; its date comes from SOURCE_DATE_EPOCH, so that every build of one
// source gives the same bytes.
//
//   # Title {dest}      a heading that starts a section; {dest} names a PDF
//                       destination the reader can open at (optional)
//   ## Title            a sub-heading
//   - text              a list item; lines indented by two blanks continue it
//   blank line          ends a paragraph
//
// Usage: makehelp SOURCE OUTPUT.pdf [LANGUAGE]
// LANGUAGE is the document's language code, like "de"; English by default.
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double PageWidth = 595.0; // A4 in points
constexpr double PageHeight = 842.0;
constexpr double Margin = 64.0;
constexpr double TextWidth = PageWidth - 2 * Margin;
constexpr char Font[] = "Liberation Sans, DejaVu Sans, sans-serif";
constexpr char DefaultLanguage[] = "en";

// A code like "de" or "pt-BR": it goes into the document as it stands.
bool IsLanguageCode(const std::string &code)
{
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    });
}

enum class TKind { Title, Heading, SubHeading, Paragraph, Item };

struct TBlock {
    TKind Kind;
    std::string Text;
    std::string Destination;
};

// Polish and Russian typesetting leaves no one-letter word (a conjunction or
// preposition such as "w", "i", "в", "и") at the end of a line: the blank
// after it becomes a no-break space, so that it goes to the next line with
// the word it belongs to.
bool KeepsShortWordsWithNext(const std::string &language)
{
    const std::string base = language.substr(0, language.find('-'));
    return base == "pl" || base == "ru" || base == "cs" || base == "sk";
}

std::string GlueShortWords(const std::string &text)
{
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        out += word;
        if (end == text.size())
            break;
        // Opening brackets and quotes do not count; a letter is one byte in
        // ASCII.
        while (!word.empty() && (word.front() == '(' || word.front() == '"'))
            word.erase(0, 1);
        if (word.compare(0, 3, "\u201e") == 0 || word.compare(0, 2, "\u00ab") == 0)
            word.erase(0, word.compare(0, 3, "\u201e") == 0 ? 3 : 2);
        const auto letter = [](const std::string &w) {
            if (w.size() == 1)
                return bool(std::isalpha(static_cast<unsigned char>(w[0])));
            // Latin letters with marks and Cyrillic ones take two bytes;
            // dashes and signs take three.
            const auto lead = static_cast<unsigned char>(w[0]);
            return w.size() == 2 && lead >= 0xc0 && lead < 0xe0;
        };
        out += letter(word) ? "\u00a0" : " ";
        start = end + 1;
    }
    return out;
}

std::string Escape(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// "**bold**" spans become bold; everything else is plain text.
std::string Markup(const std::string &text)
{
    std::string escaped = Escape(text), out;
    bool bold = false;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped.compare(i, 2, "**") == 0) {
            out += bold ? "</b>" : "<b>";
            bold = !bold;
            ++i;
        } else {
            out += escaped[i];
        }
    }
    if (bold)
        out += "</b>";
    return out;
}

std::vector<TBlock> Parse(std::istream &in)
{
    std::vector<TBlock> blocks;
    std::string line, paragraph;
    auto flush = [&] {
        if (!paragraph.empty())
            blocks.push_back({TKind::Paragraph, paragraph, {}});
        paragraph.clear();
    };
    while (std::getline(in, line)) {
        // A line of nothing but blanks ends a paragraph, as an empty one does.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            flush();
            continue;
        }
        if (line.rfind("## ", 0) == 0) {
            flush();
            blocks.push_back({TKind::SubHeading, line.substr(3), {}});
        } else if (line.rfind("# ", 0) == 0) {
            flush();
            std::string title = line.substr(2), destination;
            const std::size_t open = title.find(" {");
            if (open != std::string::npos && title.back() == '}') {
                destination = title.substr(open + 2, title.size() - open - 3);
                title.erase(open);
            }
            blocks.push_back({blocks.empty() ? TKind::Title : TKind::Heading, title, destination});
        } else if (line.rfind("- ", 0) == 0) {
            flush();
            blocks.push_back({TKind::Item, line.substr(2), {}});
        } else if (line.rfind("  ", 0) == 0 && paragraph.empty() && !blocks.empty()
                   && blocks.back().Kind == TKind::Item) {
            blocks.back().Text += " " + line.substr(line.find_first_not_of(' '));
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    flush();
    return blocks;
}

class TWriter {
public:
    // `title` is the document's, in its own language; it heads every footer.
    TWriter(const std::string &fileName, const std::string &title)
        : Surface(cairo_pdf_surface_create(fileName.c_str(), PageWidth, PageHeight))
        , Cr(cairo_create(Surface))
        , Title(title)
    {
        cairo_pdf_surface_set_metadata(Surface, CAIRO_PDF_METADATA_TITLE, Title.c_str());
        cairo_pdf_surface_set_metadata(Surface, CAIRO_PDF_METADATA_CREATOR, "Spindrel makehelp");
        // Without a date of our own, cairo writes the time of the build.
        if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
            const std::time_t seconds = std::time_t(std::strtoll(epoch, nullptr, 10));
            char date[32];
            std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&seconds));
            cairo_pdf_surface_set_metadata(Surface, CAIRO_PDF_METADATA_CREATE_DATE, date);
        }
        // One root for the whole structure, as the format wants.
        cairo_tag_begin(Cr, "Document", "");
    }

    ~TWriter()
    {
        EndList();
        cairo_tag_end(Cr, "Document");
        Footer();
        cairo_destroy(Cr);
        cairo_surface_finish(Surface);
        cairo_surface_destroy(Surface);
    }

    bool Ok() const { return cairo_surface_status(Surface) == CAIRO_STATUS_SUCCESS; }

    void Write(const TBlock &block)
    {
        const TStyle style = StyleOf(block);
        // Consecutive items make one list.
        if (block.Kind == TKind::Item)
            BeginList();
        else
            EndList();

        PangoLayout *layout = LayOut(style);
        int width = 0, height = 0;
        pango_layout_get_size(layout, &width, &height);
        const double blockHeight = double(height) / PANGO_SCALE;

        const bool heading = block.Kind == TKind::Heading || block.Kind == TKind::SubHeading;
        if (Y + style.Before + blockHeight + (heading ? 40 : 0) > PageHeight - Margin)
            NewPage();
        else
            Y += style.Before;

        MarkDestination(block);
        Show(block, style, layout);
        g_object_unref(layout);
        Y += blockHeight + style.After;
    }

private:
    // How a block is set: its size and spacing in points, its text as
    // markup, and its structure tag.
    struct TStyle {
        double Size = 11, Before = 0, After = 6, Indent = 0;
        std::string Markup;
        const char *Tag = "P";
    };

    static TStyle StyleOf(const TBlock &block)
    {
        TStyle style;
        style.Markup = Markup(block.Text);
        const std::string bold = "<b>" + style.Markup + "</b>";
        switch (block.Kind) {
        case TKind::Title: style = {22, 0, 14, 0, bold, "H1"}; break;
        case TKind::Heading: style = {15, 14, 6, 0, bold, "H2"}; break;
        case TKind::SubHeading: style = {12, 8, 4, 0, bold, "H3"}; break;
        case TKind::Item: style.Indent = 16; style.After = 3; style.Tag = "LI"; break;
        case TKind::Paragraph: break;
        }
        return style;
    }

    PangoLayout *LayOut(const TStyle &style) const
    {
        PangoLayout *layout = pango_cairo_create_layout(Cr);
        PangoFontDescription *font = pango_font_description_from_string(Font);
        pango_font_description_set_absolute_size(font, style.Size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_width(layout, int((TextWidth - style.Indent) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_markup(layout, style.Markup.c_str(), -1);
        return layout;
    }

    // The block's named destination, and an outline entry for the title and
    // each heading, at the present height.
    void MarkDestination(const TBlock &block)
    {
        if (!block.Destination.empty()) {
            const std::string attributes = "name='" + block.Destination + "' x=0 y=" + std::to_string(int(Y));
            cairo_tag_begin(Cr, CAIRO_TAG_DEST, attributes.c_str());
            cairo_tag_end(Cr, CAIRO_TAG_DEST);
        }
        if (block.Kind == TKind::Title || block.Kind == TKind::Heading) {
            const std::string link = block.Destination.empty()
                                         ? "page=" + std::to_string(Page) + " pos=[0 " + std::to_string(int(Y)) + "]"
                                         : "dest='" + block.Destination + "'";
            cairo_pdf_surface_add_outline(Surface, CAIRO_PDF_OUTLINE_ROOT, block.Text.c_str(), link.c_str(),
                                          cairo_pdf_outline_flags_t(0));
        }
    }

    // The text, tagged for its structure; an item with its bullet as label.
    void Show(const TBlock &block, const TStyle &style, PangoLayout *layout)
    {
        cairo_set_source_rgb(Cr, 0, 0, 0);
        cairo_tag_begin(Cr, style.Tag, "");
        const bool item = block.Kind == TKind::Item;
        if (item) {
            cairo_tag_begin(Cr, "Lbl", "");
            cairo_move_to(Cr, Margin + 4, Y);
            PangoLayout *bullet = pango_layout_copy(layout);
            pango_layout_set_text(bullet, "\u2022", -1);
            pango_cairo_show_layout(Cr, bullet);
            g_object_unref(bullet);
            cairo_tag_end(Cr, "Lbl");
            cairo_tag_begin(Cr, "LBody", "");
        }
        ShowLines(layout, Margin + style.Indent, Y);
        if (item)
            cairo_tag_end(Cr, "LBody");
        cairo_tag_end(Cr, style.Tag);
    }

    // Sets a laid-out block line by line, each line a layout of its own
    // that starts with the space the line was broken at, drawn as a glyph
    // left of the margin. Set whole, the break's space has no glyph, and
    // PDF readers' text and structure tools lose the lines after the first
    // or run the words on either side together.
    void ShowLines(PangoLayout *layout, double left, double top)
    {
        const char *text = pango_layout_get_text(layout);
        PangoAttrList *attributes = pango_layout_get_attributes(layout);
        PangoLayoutIter *iter = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine *line = pango_layout_iter_get_line_readonly(iter);
            int start = line->start_index;
            int end = start + line->length;
            const bool leadingSpace = start > 0 && text[start - 1] == ' ';
            if (leadingSpace)
                --start;
            if (end > start + 1 && text[end - 1] == ' ')
                --end; // it leads the next line
            PangoLayout *single = pango_layout_copy(layout);
            pango_layout_set_width(single, -1);
            pango_layout_set_text(single, std::string(text + start, text + end).c_str(), -1);
            PangoAttrList *slice = Slice(attributes, start, end);
            pango_layout_set_attributes(single, slice);
            pango_attr_list_unref(slice);
            PangoRectangle logical, space{};
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            if (leadingSpace)
                pango_layout_index_to_pos(single, 1, &space);
            cairo_move_to(Cr, left + double(logical.x - space.x) / PANGO_SCALE, top + double(logical.y) / PANGO_SCALE);
            pango_cairo_show_layout(Cr, single);
            g_object_unref(single);
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

    // The attributes over bytes [start, end), moved to begin at 0; the
    // caller owns the new list.
    static PangoAttrList *Slice(PangoAttrList *attributes, int start, int end)
    {
        PangoAttrList *slice = pango_attr_list_new();
        if (attributes) {
            GSList *all = pango_attr_list_get_attributes(attributes);
            for (GSList *node = all; node; node = node->next) {
                auto *attribute = static_cast<PangoAttribute *>(node->data);
                const int from = std::max<int>(int(attribute->start_index), start);
                const int to = std::min<int>(attribute->end_index == PANGO_ATTR_INDEX_TO_TEXT_END ? end
                                                                                              : int(attribute->end_index),
                                             end);
                if (from < to) {
                    PangoAttribute *copy = pango_attribute_copy(attribute);
                    copy->start_index = guint(from - start);
                    copy->end_index = guint(to - start);
                    pango_attr_list_insert(slice, copy);
                }
                pango_attribute_destroy(attribute);
            }
            g_slist_free(all);
        }
        return slice;
    }

    void BeginList()
    {
        if (!InList)
            cairo_tag_begin(Cr, "L", "");
        InList = true;
    }
    void EndList()
    {
        if (InList)
            cairo_tag_end(Cr, "L");
        InList = false;
    }

    void NewPage()
    {
        Footer();
        cairo_show_page(Cr);
        ++Page;
        Y = Margin;
    }

    void Footer()
    {
        PangoLayout *layout = pango_cairo_create_layout(Cr);
        PangoFontDescription *font = pango_font_description_from_string(Font);
        pango_font_description_set_absolute_size(font, 9 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        const std::string text = Title + " \u2014 " + std::to_string(Page);
        pango_layout_set_text(layout, text.c_str(), -1);
        cairo_set_source_rgb(Cr, 0.35, 0.35, 0.35);
        cairo_move_to(Cr, Margin, PageHeight - Margin / 2);
        // Drawn as outlines: running page furniture, no text of the document,
        // so readers and text tools pass over it.
        pango_cairo_layout_path(Cr, layout);
        cairo_fill(Cr);
        g_object_unref(layout);
    }

    cairo_surface_t *Surface;
    cairo_t *Cr;
    double Y = Margin;
    std::string Title;
    int Page = 1;
    bool InList = false;
};

// The text of the dictionary that starts at `at` ("<<"), nested ones included.
std::string DictionaryAt(const std::string &pdf, std::size_t at)
{
    int depth = 0;
    for (std::size_t i = at; i + 1 < pdf.size(); ++i) {
        if (pdf.compare(i, 2, "<<") == 0) {
            ++depth;
            ++i;
        } else if (pdf.compare(i, 2, ">>") == 0) {
            ++i;
            if (--depth == 0)
                return pdf.substr(at, i + 1 - at);
        }
    }
    return {};
}

// Completes the catalog where cairo has no call for it: the document's
// language, the mark that its structure tree tags all content (cairo writes
// the tree but not the mark), and the title shown in place of the file name.
// An incremental update: the catalog written anew at the end of the file,
// with a cross-reference section and trailer of its own.
bool SetLanguage(const std::string &fileName, const std::string &language)
{
    std::ifstream in(fileName, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t startxref = pdf.rfind("startxref");
    const std::size_t trailerAt = pdf.rfind("trailer", startxref);
    if (startxref == std::string::npos || trailerAt == std::string::npos)
        return false;
    const std::string previous = std::to_string(std::strtoull(pdf.c_str() + startxref + 9, nullptr, 10));
    std::string trailer = DictionaryAt(pdf, pdf.find("<<", trailerAt));
    const std::size_t rootAt = trailer.find("/Root ");
    if (trailer.empty() || rootAt == std::string::npos)
        return false;
    const std::string root = std::to_string(std::strtoul(trailer.c_str() + rootAt + 6, nullptr, 10));
    const std::size_t objectAt = pdf.find("\n" + root + " 0 obj");
    if (objectAt == std::string::npos)
        return false;
    std::string catalog = DictionaryAt(pdf, pdf.find("<<", objectAt));
    if (catalog.empty() || catalog.find("/Lang") != std::string::npos)
        return !catalog.empty();
    std::string additions = "/Lang (" + language + ") /ViewerPreferences << /DisplayDocTitle true >> ";
    if (catalog.find("/StructTreeRoot") != std::string::npos && catalog.find("/MarkInfo") == std::string::npos)
        additions += "/MarkInfo << /Marked true >> ";
    catalog.insert(catalog.size() - 2, additions);
    trailer.insert(trailer.size() - 2, "/Prev " + previous + " ");

    std::string update;
    const std::size_t catalogOffset = pdf.size();
    update += root + " 0 obj\n" + catalog + "\nendobj\n";
    const std::size_t xrefOffset = pdf.size() + update.size();
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", catalogOffset);
    update += "xref\n" + root + " 1\n" + entry;
    update += "trailer\n" + trailer + "\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    std::ofstream out(fileName, std::ios::binary | std::ios::app);
    out << update;
    return bool(out);
}

} // namespace

int main(int argc, char **argv)
{
    std::string language = argc == 4 ? argv[3] : DefaultLanguage;
    std::replace(language.begin(), language.end(), '_', '-');
    if ((argc != 3 && argc != 4) || !IsLanguageCode(language)) {
        std::cerr << "usage: makehelp SOURCE OUTPUT.pdf [LANGUAGE]\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::cerr << "makehelp: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<TBlock> blocks = Parse(source);
    if (KeepsShortWordsWithNext(language))
        for (TBlock &block : blocks)
            block.Text = GlueShortWords(block.Text);
    bool ok = false;
    {
        TWriter writer(argv[2], blocks.empty() ? std::string() : blocks.front().Text);
        for (const TBlock &block : blocks)
            writer.Write(block);
        ok = writer.Ok();
    }
    if (!ok || !SetLanguage(argv[2], language)) {
        std::cerr << "makehelp: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
