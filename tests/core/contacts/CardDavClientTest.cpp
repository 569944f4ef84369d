#include "core/common/Cp1252.h"
#include "core/contacts/CardDavClient.h"
#include "core/contacts/ContactImport.h"
#include "core/contacts/ContactSelection.h"
#include "core/contacts/DelimitedFile.h"
#include "core/contacts/HttpAuthorization.h"
#include "core/contacts/MultistatusReader.h"

#include "support/CardDavServer.h"
#include "support/LoopbackStandIn.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using Kind = CardDavServer::Kind;
using FailureKind = CardDavFailure::Kind;

const QString kCards = QStringLiteral(DIALBOOK_TEST_DATA "/server-cards.vcf");

// A contact as an import makes it: name, number, categories.
using Contact = std::tuple<std::string, std::string, QStringList>;

// The contacts of a table under the guessed mapping, in a fixed order: a server lists its
// cards in an order of its own.
std::vector<Contact> ContactsOf(DelimitedFile& table)
{
    ImportOptions options;
    options.map = ImportFieldMap::Guess(table.Headers(), table.ColumnsWithValues());
    std::vector<Contact> contacts;
    for (const ImportedContact& c : ReadContacts(table, options).contacts)
        contacts.emplace_back(c.name, c.number, c.categories);
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

class CardDavClientTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        if (!CardDavServer::IsInstalled(GetParam()))
            GTEST_SKIP() << CardDavServer::ProgramName(GetParam()).toStdString()
                         << " is not installed (scripts/install-deps installs it)";
        ASSERT_TRUE(m_server.Start(GetParam())) << m_server.Log().toStdString();
    }

    // An address book named `name` holding the cards of the test data whose UID is in `uids`
    // (all when empty).
    void Fill(const QString& name, const QStringList& uids = {})
    {
        ASSERT_TRUE(m_server.AddAddressBook(name)) << m_server.Log().toStdString();
        ASSERT_TRUE(m_server.PutCardsOfFile(name, kCards, uids)) << m_server.Log().toStdString();
    }

    CardDavAccount Account(const QUrl& address) const
    {
        return {address, m_server.User(), m_server.Password(), {}};
    }

    CardDavServer m_server;
};

TEST_P(CardDavClientTest, FindsTheAddressBooksAndReadsCardsAsTheFileDoes)
{
    Fill(QStringLiteral("Family"));
    Fill(QStringLiteral("Work"), {QStringLiteral("maja-lindqvist"), QStringLiteral("acme-plumbing")});
    ASSERT_TRUE(m_server.AddAddressBook(QStringLiteral("Empty")));

    // From the server's bare address (through /.well-known/carddav) and from the principal.
    QUrl principal = m_server.BaseUrl();
    principal.setPath(QStringLiteral("/ana/"));
    for (const QUrl& address : {m_server.BaseUrl(), principal}) {
        SCOPED_TRACE(address.toString().toStdString());
        CardDavClient client(Account(address));
        const auto books = client.FindAddressBooks(true);
        ASSERT_TRUE(books) << client.Failure().Message().toStdString();
        // Xandikos makes an address book of its own for each user beside ours.
        const std::size_t own = GetParam() == Kind::Xandikos ? 1 : 0;
        ASSERT_EQ(books->size(), 3u + own);
        for (const auto& [name, cards] : {std::pair{"Family", 8}, std::pair{"Work", 2}, std::pair{"Empty", 0}}) {
            const auto book = std::find_if(books->begin(), books->end(),
                                           [&](const AddressBookInfo& b) { return b.name == QLatin1String(name); });
            ASSERT_NE(book, books->end()) << name;
            EXPECT_EQ(book->cards, cards) << name;
            EXPECT_EQ(book->url.path(), m_server.BookUrl(QLatin1String(name)).path());
        }
        // An import wants one address book, and the server offers three.
        DelimitedFile table;
        std::vector<AddressBookInfo> found;
        EXPECT_FALSE(client.ReadInto(table, nullptr, &found));
        EXPECT_EQ(client.Failure().GetKind(), FailureKind::SeveralAddressBooks);
        EXPECT_EQ(found.size(), 3u + own);
    }

    // An address book's own address: its cards import exactly as the file of the same cards.
    CardDavClient client(Account(m_server.BookUrl(QStringLiteral("Family"))));
    DelimitedFile fromServer;
    QUrl read;
    ASSERT_TRUE(client.ReadInto(fromServer, &read)) << client.Failure().Message().toStdString();
    EXPECT_EQ(read.path(), m_server.BookUrl(QStringLiteral("Family")).path());
    DelimitedFile fromFile;
    ASSERT_TRUE(fromFile.Read(kCards));
    const std::vector<Contact> contacts = ContactsOf(fromServer);
    EXPECT_EQ(contacts, ContactsOf(fromFile));
    EXPECT_EQ(contacts.size(), 8u);  // cards without a number to call are contacts without one

    // The choice by category works on the server's cards as on a file's.
    ImportOptions options;
    options.map = ImportFieldMap::Guess(fromServer.Headers(), fromServer.ColumnsWithValues());
    const ContactList list = ReadContacts(fromServer, options);
    EXPECT_TRUE(list.categories.contains(QStringLiteral("Family")));
    ContactSelection selection;
    selection.Reset(list, 100);
    selection.SetCategory(QStringLiteral("Family"));
    selection.ChooseFirstThatFit();
    QStringList family;
    for (const int i : selection.ChosenIndices())
        family.append(Cp1252::ToUnicode(list.contacts[i].name));
    family.sort();
    EXPECT_EQ(family, QStringList({QStringLiteral("Maja Lindqvist"), QStringLiteral("Paulina Wisniews"),
                                   QStringLiteral("Zoë Okonkwo-Brad")}));

    // An empty address book reads as nothing to import.
    CardDavClient empty(Account(m_server.BookUrl(QStringLiteral("Empty"))));
    DelimitedFile none;
    EXPECT_TRUE(empty.ReadInto(none));
    EXPECT_EQ(none.RowCount(), 0);
}

TEST_P(CardDavClientTest, EachFailureIsNamedAndReadsNothing)
{
    Fill(QStringLiteral("Family"));
    const QUrl book = m_server.BookUrl(QStringLiteral("Family"));

    CardDavAccount wrong = Account(m_server.BaseUrl());
    wrong.password = QStringLiteral("not-the-password");
    CardDavClient refused(wrong);
    EXPECT_FALSE(refused.FindAddressBooks(false));
    EXPECT_EQ(refused.Failure().GetKind(), FailureKind::WrongPassword);
    EXPECT_FALSE(refused.Failure().Message().contains(wrong.password));

    CardDavClient missing(Account(m_server.BookUrl(QStringLiteral("Nowhere"))));
    EXPECT_FALSE(missing.ReadCards(m_server.BookUrl(QStringLiteral("Nowhere"))));
    EXPECT_EQ(missing.Failure().GetKind(), FailureKind::NotFound);

    // The connection breaks halfway through the cards.
    const quint16 port = static_cast<quint16>(m_server.BaseUrl().port());
    auto whole = LoopbackStandIn::Relay(port, std::numeric_limits<qint64>::max());
    QUrl relayed = book;
    relayed.setPort(whole->serverPort());
    CardDavClient first(Account(relayed));
    ASSERT_TRUE(first.ReadCards(relayed)) << first.Failure().Message().toStdString();
    auto cut = LoopbackStandIn::Relay(port, whole->Relayed() / 2);
    relayed.setPort(cut->serverPort());
    CardDavClient broken(Account(relayed));
    DelimitedFile table;
    EXPECT_FALSE(broken.ReadInto(table));
    // Gone mid-answer: a broken connection, or one that ends as if the answer did (when the
    // server sent it without a length).
    EXPECT_TRUE(broken.Failure().GetKind() == FailureKind::Unreachable ||
                broken.Failure().GetKind() == FailureKind::BadAnswer)
        << broken.Failure().Message().toStdString();
    EXPECT_EQ(table.RowCount(), 0);

    // The server is gone.
    m_server.Stop();
    CardDavClient gone(Account(m_server.BaseUrl()));
    EXPECT_FALSE(gone.FindAddressBooks(false));
    EXPECT_EQ(gone.Failure().GetKind(), FailureKind::Unreachable);
}

INSTANTIATE_TEST_SUITE_P(Servers, CardDavClientTest, ::testing::Values(Kind::Radicale, Kind::Xandikos),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return CardDavServer::ProgramName(info.param).toStdString();
                         });

TEST(CardDavClient, DigestAuthenticationIsAnswered)
{
    if (!CardDavServer::IsInstalled(Kind::Xandikos))
        GTEST_SKIP() << "xandikos is not installed";
    CardDavServer server;
    CardDavServer::Options digest;
    digest.digest = true;
    // Digest hashes the password as UTF-8, which Qt's own answer does not.
    digest.password = QStringLiteral("p\u00e4ssw\u00f6rd\u20ac");
    ASSERT_TRUE(server.Start(Kind::Xandikos, digest)) << server.Log().toStdString();
    ASSERT_TRUE(server.AddAddressBook(QStringLiteral("Family")));
    CardDavClient client({server.BaseUrl(), server.User(), server.Password(), {}});
    const auto books = client.FindAddressBooks(false);
    ASSERT_TRUE(books) << client.Failure().Message().toStdString();
    EXPECT_TRUE(std::any_of(books->begin(), books->end(), [](const AddressBookInfo& b) { return b.name == u"Family"; }));
    CardDavClient wrong({server.BaseUrl(), server.User(), QStringLiteral("guess"), {}});
    EXPECT_FALSE(wrong.FindAddressBooks(false));
    EXPECT_EQ(wrong.Failure().GetKind(), FailureKind::WrongPassword);
}

TEST(CardDavClient, ACertificateOfOurOwnIsRefusedUnlessTrusted)
{
    if (!CardDavServer::IsInstalled(Kind::Radicale))
        GTEST_SKIP() << "radicale is not installed";
    QTemporaryDir folder;
    CardDavServer::Options tls;
    ASSERT_TRUE(CardDavServer::MakeCertificate(folder.path(), tls.certificate, tls.key));
    CardDavServer server;
    ASSERT_TRUE(server.Start(Kind::Radicale, tls)) << server.Log().toStdString();
    ASSERT_TRUE(server.AddAddressBook(QStringLiteral("Family")));
    ASSERT_EQ(server.BaseUrl().scheme(), QStringLiteral("https"));

    CardDavClient untrusted({server.BaseUrl(), server.User(), server.Password(), {}});
    EXPECT_FALSE(untrusted.FindAddressBooks(false));
    EXPECT_EQ(untrusted.Failure().GetKind(), FailureKind::Certificate);
    EXPECT_FALSE(untrusted.Failure().Detail().isEmpty());

    CardDavClient trusted({server.BaseUrl(), server.User(), server.Password(), tls.certificate});
    const auto books = trusted.FindAddressBooks(true);
    ASSERT_TRUE(books) << trusted.Failure().Message().toStdString();
    EXPECT_EQ(books->size(), 1u);

    CardDavClient badFile({server.BaseUrl(), server.User(), server.Password(), kCards});
    EXPECT_FALSE(badFile.FindAddressBooks(false));
    EXPECT_EQ(badFile.Failure().GetKind(), FailureKind::BadCaFile);
}

TEST(CardDavClient, AWebServerIsNoCardDavServerAndASilentOneTimesOut)
{
    auto web = LoopbackStandIn::Canned(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 13\r\nConnection: close\r\n\r\n<html></html>");
    CardDavClient page({web->BaseUrl(), QStringLiteral("ana"), QStringLiteral("pw"), {}});
    EXPECT_FALSE(page.FindAddressBooks(false));
    EXPECT_EQ(page.Failure().GetKind(), FailureKind::NotCardDav) << page.Failure().Message().toStdString();

    auto silent = LoopbackStandIn::Silent();
    CardDavClient waiting({silent->BaseUrl(), QStringLiteral("ana"), QStringLiteral("pw"), {}});
    waiting.SetLimits(std::chrono::milliseconds(1000), std::chrono::milliseconds(1500), CardDavClient::kMaxAnswerBytes);
    EXPECT_FALSE(waiting.FindAddressBooks(false));
    EXPECT_EQ(waiting.Failure().GetKind(), FailureKind::RequestTimeout);

    CardDavClient password({QUrl(QStringLiteral("https://ana:secret@example.org/")), QStringLiteral("ana"), {}, {}});
    EXPECT_FALSE(password.FindAddressBooks(false));
    EXPECT_EQ(password.Failure().GetKind(), FailureKind::BadAddress);
    EXPECT_FALSE(password.Failure().Message().contains(QStringLiteral("secret")));
}

TEST(CardDavClient, APasswordBeyondAsciiIsSentAsUtf8)
{
    if (!CardDavServer::IsInstalled(Kind::Radicale))
        GTEST_SKIP() << "radicale is not installed";
    CardDavServer server;
    CardDavServer::Options options;
    options.password = QStringLiteral("p\u00e4ssw\u00f6rd\u20ac");
    ASSERT_TRUE(server.Start(Kind::Radicale, options)) << server.Log().toStdString();
    ASSERT_TRUE(server.AddAddressBook(QStringLiteral("Family")));
    CardDavClient client({server.BaseUrl(), server.User(), server.Password(), {}});
    const auto books = client.FindAddressBooks(true);
    ASSERT_TRUE(books) << client.Failure().Message().toStdString();
    EXPECT_EQ(books->size(), 1u);
}

// Answers a hostile or broken server may give: each ends in a failure that says why, with no
// card taken from a half answer and no password given to a server the account did not name.
TEST(CardDavClient, HostileAnswersEndInAFailureAndThePasswordStaysHome)
{
    const auto multistatus = [](const QByteArray& responses) {
        const QByteArray body = "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
                                "xmlns:c=\"urn:ietf:params:xml:ns:carddav\">" + responses + "</d:multistatus>";
        return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    };
    const QByteArray card = "<d:response><d:href>/book/a.vcf</d:href><d:propstat><d:prop><c:address-data>"
                            "BEGIN:VCARD\nVERSION:3.0\nFN:Ana\nTEL:1\nEND:VCARD\n</c:address-data></d:prop>"
                            "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    const QByteArray bare = "<d:response><d:href>/book/b.vcf</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag>"
                            "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    const QByteArray truncated = "<d:response><d:href>/book/</d:href><d:status>HTTP/1.1 507 Insufficient Storage"
                                 "</d:status></d:response>";
    const auto read = [](LoopbackStandIn& server, qint64 maxBytes = CardDavClient::kMaxAnswerBytes) {
        QUrl book = server.BaseUrl();
        book.setPath(QStringLiteral("/book/"));
        CardDavClient client({book, QStringLiteral("ana"), QStringLiteral("pw"), {}});
        client.SetLimits(CardDavClient::kConnectTimeout, CardDavClient::kRequestTimeout, maxBytes);
        EXPECT_FALSE(client.ReadCards(book));
        return client.Failure();
    };

    // The same card twice and one named without its data (asked for again, still without).
    auto partly = LoopbackStandIn::Canned(multistatus(card + card + bare));
    CardDavFailure failure = read(*partly);
    EXPECT_EQ(failure.GetKind(), FailureKind::BadAnswer) << failure.Message().toStdString();
    EXPECT_TRUE(failure.Message().contains(QStringLiteral("1 card came without its data")))
        << failure.Message().toStdString();
    EXPECT_TRUE(partly->Requests().contains("addressbook-multiget"));
    // The server says that it held part of the answer back.
    auto cut = LoopbackStandIn::Canned(multistatus(card + truncated));
    failure = read(*cut);
    EXPECT_EQ(failure.GetKind(), FailureKind::ServerError);
    EXPECT_EQ(failure.Status(), 507);
    // An answer larger than the bound is refused by its length, before it is read.
    auto huge = LoopbackStandIn::Canned("HTTP/1.1 207 Multi-Status\r\nContent-Length: 999999999999\r\n\r\n<d:multi");
    EXPECT_EQ(read(*huge, 1 << 20).GetKind(), FailureKind::TooLarge);

    // A server that asks again after the password was given: refused, after one answer.
    auto asking = LoopbackStandIn::Canned("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(read(*asking).GetKind(), FailureKind::WrongPassword);
    EXPECT_EQ(asking->Requests().count("Authorization: Basic"), 1);

    // A redirect to another server that then asks for the password: it is not given.
    auto other = LoopbackStandIn::Canned("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                                         "Content-Length: 0\r\nConnection: close\r\n\r\n",
                                         QHostAddress(QStringLiteral("127.0.0.2")));
    auto sender = LoopbackStandIn::Canned("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:" +
                                          QByteArray::number(other->serverPort()) +
                                          "/book/\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    failure = read(*sender);
    EXPECT_EQ(failure.GetKind(), FailureKind::PasswordWithheld) << failure.Message().toStdString();
    EXPECT_TRUE(other->Requests().contains("REPORT"));
    EXPECT_FALSE(other->Requests().contains("Authorization"));
}

TEST(HttpAuthorization, DigestAsRfc7616ComputesItAndTheStrongestChallengeIsAnswered)
{
    // The example of RFC 7616, section 3.9.1, in both its algorithms.
    const QByteArray challenge = R"(Digest realm="http-auth@example.org", qop="auth, auth-int", algorithm=%1,
        nonce="7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", opaque="FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS")";
    for (const auto& [algorithm, response] :
         {std::pair{"MD5", "8ca523f5e9506fed4657c9700eebdbec"},
          std::pair{"SHA-256", "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"}}) {
        HttpAuthorization auth;
        ASSERT_TRUE(auth.Challenge(QString::fromLatin1(challenge).arg(QLatin1String(algorithm)).toLatin1()));
        auth.SetClientNonce("f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ");
        const QByteArray header = auth.Header("GET", "/dir/index.html", QStringLiteral("Mufasa"), QStringLiteral("Circle of Life"));
        EXPECT_TRUE(header.contains(QByteArray("response=\"") + response + '"')) << header.toStdString();
        EXPECT_TRUE(header.contains("nc=00000001")) << header.toStdString();
        EXPECT_TRUE(auth.Header("GET", "/", QStringLiteral("Mufasa"), QStringLiteral("x")).contains("nc=00000002"));
    }
    // Offered Basic and Digest, Digest is taken: the password never goes out as Basic then.
    HttpAuthorization both;
    ASSERT_TRUE(both.Challenge(R"(Basic realm="a", Digest realm="b", nonce="n", qop="auth")"));
    EXPECT_EQ(both.GetScheme(), HttpAuthorization::Scheme::Digest);
    HttpAuthorization basic;
    ASSERT_TRUE(basic.Challenge("Basic realm=\"Radicale - Password Required\""));
    EXPECT_EQ(basic.Header("PROPFIND", "/", QStringLiteral("bob"), QStringLiteral("p\u00e4ss")),
              "Basic " + QByteArray("bob:p\xc3\xa4ss").toBase64());
    HttpAuthorization unknown;
    EXPECT_FALSE(unknown.Challenge("Negotiate, Digest realm=\"x\", nonce=\"n\", qop=\"auth-int\""));
}

TEST(MultistatusReader, PiecesOfAnySizeReadAsTheWhole)
{
    const QByteArray answer = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
 <d:response><d:href>/ana/Family/</d:href>
  <d:propstat><d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>
   <d:displayname>Family &amp; Friends</d:displayname></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
  <d:propstat><d:prop><c:addressbook-description/></d:prop><d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/ana/Family/a.vcf</d:href>
  <d:propstat><d:prop><c:address-data>BEGIN:VCARD&#13;
FN:Ana &lt;3&#13;
END:VCARD&#13;
</c:address-data><d:displayname>ignored</d:displayname></d:prop><d:status>HTTP/1.1 403 Forbidden</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/ana/gone.vcf</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>
</d:multistatus>)";
    const auto readIn = [&](qsizetype piece) {
        std::vector<DavResponse> responses;
        MultistatusReader reader([&](DavResponse&& r) { responses.push_back(std::move(r)); });
        for (qsizetype at = 0; at < answer.size(); at += piece)
            EXPECT_TRUE(reader.Feed(answer.sliced(at, std::min(piece, answer.size() - at))));
        EXPECT_TRUE(reader.Finish()) << reader.Error().toStdString();
        return responses;
    };
    for (const qsizetype piece : {answer.size(), qsizetype(1), qsizetype(7)}) {
        const std::vector<DavResponse> r = readIn(piece);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_TRUE(r[0].addressBook && r[0].collection);
        EXPECT_EQ(r[0].displayName, QStringLiteral("Family & Friends"));
        // Properties under a status that is not 2xx do not count.
        EXPECT_FALSE(r[1].hasAddressData);
        EXPECT_TRUE(r[1].displayName.isEmpty());
        EXPECT_EQ(r[2].status, 404);
    }

    MultistatusReader cut(nullptr);
    EXPECT_TRUE(cut.Feed(answer.left(answer.size() / 2)));
    EXPECT_FALSE(cut.Finish());
    MultistatusReader html(nullptr);
    EXPECT_FALSE(html.Feed("<html><body>Moved</body></html>"));
}

}  // namespace
