// The Qt shell service: a file is always opened as the local file of that
// name by its absolute path, whatever the name looks like; only the address
// call opens web and mail addresses. The desktop is replaced by URL handlers
// that record what would have been opened.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "qt/dienste.h"
#include "qt/umwandlung.h"
#include "temp_arbeitsordner.h"

namespace qz {
namespace {

class UrlFaenger : public QObject {
    Q_OBJECT
public:
    UrlFaenger() {
        for (const char* schema : {"file", "http", "https", "mailto", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "Oeffnen");
    }
    ~UrlFaenger() override {
        for (const char* schema : {"file", "http", "https", "mailto", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
    std::vector<QUrl> geoeffnet;

public slots:
    void Oeffnen(const QUrl& url) { geoeffnet.push_back(url); }
};

TEST(QtShellOeffnen, DateinamenBleibenDateienImArbeitsordner) {
    testing::TemporaererArbeitsordner ordner;
    ordner.Betreten("qzshell");
    UrlFaenger faenger;
    qt::QtShell shell;
    for (const std::string name : {"www.evil.example.PDF", "file:%2Fetc%2Fpasswd.PDF", "https:x.PDF", "mailto:a@b.PDF",
                                   "Lohn.PDF", "HTML\\InfoELDA.htm"}) {
        SCOPED_TRACE(name);
        faenger.geoeffnet.clear();
        shell.Oeffnen(name);
        ASSERT_EQ(faenger.geoeffnet.size(), 1u);
        const QUrl& url = faenger.geoeffnet[0];
        EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        EXPECT_EQ(url.toLocalFile(), QDir::current().absoluteFilePath(qt::PfadZuQ(name)));
    }
    ordner.Verlassen();
}

TEST(QtShellOeffnen, AdressenNurUeberDenAdressaufrufUndNurWebOderMail) {
    UrlFaenger faenger;
    qt::QtShell shell;
    struct Fall {
        std::string adresse;
        bool geoeffnet;
    };
    const std::vector<Fall> faelle{
        {"https://hersteller.example/hilfe", true}, {"HTTP://hersteller.example", true},
        {"mailto:hilfe@hersteller.example", true},  {"file:///etc/passwd", false},
        {"www.evil.example", false},                {"/etc/passwd", false},
        {"javascript:alert(1)", false},             {"", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.adresse);
        faenger.geoeffnet.clear();
        EXPECT_EQ(shell.AdresseOeffnen(f.adresse), f.geoeffnet);
        EXPECT_EQ(faenger.geoeffnet.size(), f.geoeffnet ? 1u : 0u);
        if (f.geoeffnet && !faenger.geoeffnet.empty()) EXPECT_FALSE(faenger.geoeffnet[0].isLocalFile());
    }
}

}  // namespace
}  // namespace qz

#include "shell_oeffnen_test.moc"
