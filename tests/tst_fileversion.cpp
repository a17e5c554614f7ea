// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reading the version block back from a program file on disk, also from
// files that are damaged or are no program at all.
#include <QtTest>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "dialogs/fileversion.h"

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString VersionOf(const QByteArray &image)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.constData());
    return QString::fromStdString(FileVersion::FileVersionOfImage({bytes, std::size_t(image.size())}));
}

std::vector<std::uint8_t> Block(const char *strings, std::size_t size)
{
    std::vector<std::uint8_t> block = {'S', 'V', 'B', '1'};
    block.resize(20, 0);
    block.insert(block.end(), strings, strings + size);
    return block;
}

// Memory that counts what is read of it.
class TCountingSource : public FileVersion::TByteSource {
public:
    explicit TCountingSource(const QByteArray &bytes) : Bytes(bytes) {}
    std::uint64_t Size() const override { return std::uint64_t(Bytes.size()); }
    std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t size) const override
    {
        if (offset > Size() || size > Size() - offset)
            return std::nullopt;
        BytesRead += size;
        const auto *begin = reinterpret_cast<const std::uint8_t *>(Bytes.constData()) + offset;
        return std::vector<std::uint8_t>(begin, begin + size);
    }
    mutable std::uint64_t BytesRead = 0;

private:
    const QByteArray &Bytes;
};

template <typename T> void Put(QByteArray &image, qsizetype at, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        image[at + qsizetype(i)] = char((std::uint64_t(value) >> (8 * i)) & 0xff);
}

} // namespace

class TestFileVersion : public QObject {
    Q_OBJECT
private slots:
    void builtProgram()
    {
        QCOMPARE(QString::fromStdString(GetFileVersionText(SPINDREL_PROGRAM_FILE)), QStringLiteral("2.18.1.33"));
        const QByteArray image = ReadAll(QStringLiteral(SPINDREL_PROGRAM_FILE));
        const auto block = FileVersion::FindVersionBlock(
            {reinterpret_cast<const std::uint8_t *>(image.constData()), std::size_t(image.size())});
        QCOMPARE(FileVersion::VerQueryValue(block, "\\StringFileInfo\\040904E4\\ProductVersion"), std::string("1.0.0.0"));
        QCOMPARE(FileVersion::VerQueryValue(block, "\\StringFileInfo\\040904E4\\InternalName"), std::string("Spindrel"));
        QCOMPARE(FileVersion::VerQueryValue(block, "\\StringFileInfo\\040904E4\\FileDescription"),
                 std::string("Towers of Hanoi Game"));
    }

    void filesWithoutAVersion()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath("notes.txt");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF but not really a program\n");
        file.close();

        QCOMPARE(GetFileVersionText(dir.filePath("missing").toStdString()), std::string());
        QCOMPARE(GetFileVersionText(text.toStdString()), std::string());
        QCOMPARE(GetFileVersionText(dir.path().toStdString()), std::string()); // a folder
        // A FIFO in the program's place: answered at once, not waited on.
        const QString fifo = dir.filePath("spindrel");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QCOMPARE(GetFileVersionText(fifo.toStdString()), std::string());
        // This test program is a program, but carries no block.
        QCOMPARE(GetFileVersionText(QCoreApplication::applicationFilePath().toStdString()), std::string());
    }

    // A crafted file whose section table lists 65,535 note sections of 64 KiB
    // each, all within the reader's limit for one section: the reader still
    // reads only the table and a little more.
    void boundedWorkForManyNotes()
    {
        constexpr qsizetype HeaderSize = 64, NoteSize = 64 << 10, Entries = 65535, EntrySize = 64;
        QByteArray image(HeaderSize + NoteSize + Entries * EntrySize, '\0');
        image.replace(0, 7, QByteArray("\x7f" "ELF\x02\x01\x01", 7));
        Put<std::uint64_t>(image, 0x28, HeaderSize + NoteSize); // section table
        Put<std::uint16_t>(image, 0x3A, EntrySize);
        Put<std::uint16_t>(image, 0x3C, Entries);
        for (qsizetype i = 0; i < Entries; ++i) {
            const qsizetype entry = HeaderSize + NoteSize + i * EntrySize;
            Put<std::uint32_t>(image, entry + 4, 7); // a note section
            Put<std::uint64_t>(image, entry + 0x18, HeaderSize);
            Put<std::uint64_t>(image, entry + 0x20, NoteSize);
        }
        const TCountingSource source(image);
        QVERIFY(FileVersion::FindVersionBlock(source).empty());
        QVERIFY2(source.BytesRead <= Entries * EntrySize + (512 << 10), qPrintable(QString::number(source.BytesRead)));
    }

    void truncatedCopies()
    {
        const QByteArray image = ReadAll(QStringLiteral(SPINDREL_PROGRAM_FILE));
        QVERIFY(image.size() > 4096);
        for (qsizetype cut : {qsizetype(0), qsizetype(4), qsizetype(16), qsizetype(63), qsizetype(64), qsizetype(1000),
                              image.size() / 2, image.size() - 64, image.size() - 1})
            QCOMPARE(VersionOf(image.left(cut)), QString());
    }

    // Damaged copies: whatever the damage, the answer is the version or
    // nothing, and nothing is read outside the image.
    void corruptedCopies()
    {
        const QByteArray image = ReadAll(QStringLiteral(SPINDREL_PROGRAM_FILE));
        const qsizetype noteAt = image.indexOf(QByteArray("Spindrel\0\0\0\0SVB1", 16));
        QVERIFY(noteAt > 12);
        const qsizetype headerAt = noteAt - 12;
        // ELF64: section table offset at 0x28, entry size at 0x3A, count at 0x3C.
        struct TPatch { qsizetype At; QByteArray Bytes; };
        const QList<TPatch> patches = {
            {0x28, QByteArray(8, '\xff')},                  // section table far past the end
            {0x3A, QByteArray(2, '\0')},                    // entry size 0
            {0x3C, QByteArray("\xff\xff", 2)},              // 65535 entries
            {headerAt, QByteArray("\xff\xff\xff\x7f", 4)},  // name size huge
            {headerAt + 4, QByteArray("\xff\xff\xff\xff", 4)}, // descriptor size huge
            {headerAt + 4, QByteArray("\x18\0\0\0", 4)},   // descriptor cut inside the strings
            {noteAt + 12, QByteArray("XXXX")},              // magic gone
            {4, QByteArray("\x07")},                        // unknown ELF class
        };
        for (const TPatch &patch : patches) {
            QByteArray copy = image;
            copy.replace(patch.At, patch.Bytes.size(), patch.Bytes);
            QCOMPARE(VersionOf(copy), QString());
        }

        QRandomGenerator random(20261215);
        for (int round = 0; round < 300; ++round) {
            QByteArray copy = image;
            const int flips = 1 + random.bounded(8);
            for (int i = 0; i < flips; ++i) {
                // Aim at the headers, the note and the section table.
                const qsizetype regions[] = {0, headerAt, image.size() - 4096};
                const qsizetype at = qMin(image.size() - 1, regions[random.bounded(3)] + random.bounded(256));
                copy[at] = char(random.bounded(256));
            }
            const QByteArray version = QByteArray::fromStdString(FileVersion::FileVersionOfImage(
                {reinterpret_cast<const std::uint8_t *>(copy.constData()), std::size_t(copy.size())}));
            // A flipped byte may change the text, but whatever comes back
            // was read from the damaged image itself.
            QVERIFY2(version.isEmpty() || copy.contains(version), version.constData());
        }
    }

    void queries_data()
    {
        QTest::addColumn<QByteArray>("strings");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        const QByteArray two("StringFileInfo\0" "040704B0\0" "FileVersion\0" "9.9\0" "\0"
                             "040904E4\0" "FileVersion\0" "1.2\0" "Comments\0" "\0" "\0" "\0", 76);
        QTest::newRow("second table") << two << "\\StringFileInfo\\040904E4\\FileVersion" << "1.2";
        QTest::newRow("first table") << two << "\\StringFileInfo\\040704B0\\FileVersion" << "9.9";
        QTest::newRow("empty value") << two << "\\StringFileInfo\\040904E4\\Comments" << "";
        QTest::newRow("missing key") << two << "\\StringFileInfo\\040904E4\\Nothing" << "";
        QTest::newRow("missing table") << two << "\\StringFileInfo\\041104E4\\FileVersion" << "";
        QTest::newRow("other root") << two << "\\VarFileInfo\\Translation" << "";
        QTest::newRow("unterminated") << QByteArray("StringFileInfo\0" "040904E4\0" "FileVersion\0" "1.2", 39)
                                      << "\\StringFileInfo\\040904E4\\FileVersion" << "";
    }
    void queries()
    {
        QFETCH(QByteArray, strings);
        QFETCH(QString, path);
        const auto block = Block(strings.constData(), std::size_t(strings.size()));
        QTEST(QString::fromStdString(FileVersion::VerQueryValue(block, path.toStdString())), "value");
    }
};

QTEST_APPLESS_MAIN(TestFileVersion)
#include "tst_fileversion.moc"
