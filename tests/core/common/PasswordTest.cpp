// A CardDAV account's password: in the desktop's keyring, or in a file only its owner may read.

#include "core/common/Keyring.h"
#include "core/common/PasswordFile.h"
#include "support/NoKeyringSession.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes, mode_t mode)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

}  // namespace

// Walks the files a person might give: the one that is taken, then each that is refused with a
// sentence naming it. A link is followed (the file read is what is checked), a named pipe is
// refused without waiting for a writer.
TEST(PasswordFile, OnlyTheFirstLineOfAFileNoOneElseMayReadIsTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString password;
    QString complaint;

    const QString good = Written(dir, "good", "p\xc3\xa4ss w\xc3\xb6rd\r\nsecond line\n", 0600);
    ASSERT_TRUE(ReadPasswordFile(good, password, complaint)) << qPrintable(complaint);
    EXPECT_EQ(password, QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd"));
    EXPECT_TRUE(complaint.isEmpty());

    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(good, link));
    ASSERT_TRUE(ReadPasswordFile(link, password, complaint)) << qPrintable(complaint);
    EXPECT_EQ(password, QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd"));

    const QString readOnly = Written(dir, "read-only", "no line end", 0400);
    ASSERT_TRUE(ReadPasswordFile(readOnly, password, complaint)) << qPrintable(complaint);
    EXPECT_EQ(password, QStringLiteral("no line end"));

    struct Refused {
        QString path;
        const char* why;
    };
    std::vector<Refused> refused{
        {Written(dir, "everyone", "secret\n", 0644), "chmod 600"},
        {Written(dir, "group", "secret\n", 0640), "chmod 600"},
        {Written(dir, "others-write", "secret\n", 0602), "chmod 600"},
        {Written(dir, "empty", "", 0600), "empty"},
        {Written(dir, "blank-first-line", "\nsecret\n", 0600), "first line"},
        {Written(dir, "too-large", QByteArray(kMaxPasswordFileBytes + 1, 'x'), 0600), "larger than"},
        {Written(dir, "latin1", "p\xe4ss\n", 0600), "UTF-8"},
        {dir.path(), "not a regular file"},
        {dir.filePath(QStringLiteral("missing")), "could not be read"},
    };
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    refused.push_back({fifo, "not a regular file"});
    // Only root can give a file away; as anyone else, no file here belongs to another user.
    if (::geteuid() == 0) {
        const QString theirs = Written(dir, "theirs", "secret\n", 0600);
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), kNobody, kNobody), 0);
        refused.push_back({theirs, "another user"});
    }
    for (const Refused& r : refused) {
        password = QStringLiteral("left over");
        EXPECT_FALSE(ReadPasswordFile(r.path, password, complaint)) << qPrintable(r.path);
        EXPECT_TRUE(password.isEmpty()) << qPrintable(r.path);
        EXPECT_TRUE(complaint.contains(QDir::toNativeSeparators(r.path))) << qPrintable(complaint);
        EXPECT_TRUE(complaint.contains(QLatin1String(r.why))) << qPrintable(complaint);
        EXPECT_FALSE(complaint.contains(QLatin1String("secret"))) << qPrintable(complaint);
    }
}

// On this computer's test runs, as on a server or in a console session: no session bus, or one
// whose address leads nowhere. Every call says so at once, and nothing falls back to a file.
TEST(Keyring, WithoutAKeyringEachCallSaysSoAndNothingIsKeptInPlainText)
{
    EXPECT_EQ(Keyring::AccountKey(QUrl(QStringLiteral("HTTPS://bob:hunter2@DAV.Example.org/dav/alice/?x=1#top")),
                                  QStringLiteral("alice@example.org")),
              QStringLiteral("alice@example.org@https://dav.example.org:443"));
    EXPECT_EQ(Keyring::AccountKey(QUrl(QStringLiteral("http://[::1]:5232/alice/")), QStringLiteral("alice")),
              QStringLiteral("alice@http://[::1]:5232"));

    const NoKeyringSession session;
    const QString key = Keyring::AccountKey(QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("alice"));
    const QString secret = QStringLiteral("correct horse battery staple");
    QString error = QStringLiteral("untouched");
    QString password = QStringLiteral("left over");

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Keyring::Read(key, password, &error), Keyring::Result::NoKeyring);
    // Recorded for whoever reads the results, not judged: a loaded machine is slow.
    RecordProperty("read_without_keyring_ms", static_cast<int>(clock.elapsed()));
    EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(Keyring::Write(key, secret, &error), Keyring::Result::NoKeyring);
    EXPECT_EQ(Keyring::Remove(key, &error), Keyring::Result::NoKeyring);
    EXPECT_EQ(error, QStringLiteral("untouched"));
    EXPECT_TRUE(Keyring::NoKeyringText().startsWith(QLatin1String("No keyring is running")));

    // QtKeychain's fallback would have written the password into a settings file under the home.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << qPrintable(file.fileName());
        }
    }
}
