// Which addresses may be handed to the desktop: web pages, and the PDF
// documents of the data folder only.
#include "carpeta_prueba.h"
#include "direcciones.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvela;

TEST(DireccionPermitida, WebPagesWithAHostOnly)
{
    const QString datos = QDir::tempPath();
    EXPECT_TRUE(DireccionPermitida(QUrl(QStringLiteral("http://www.ub.edu")), datos));
    EXPECT_TRUE(DireccionPermitida(QUrl(QStringLiteral("HTTPS://www.ucm.es/estudios?id=1")), datos));
    for (const char *mala : {"http://", "https:///ruta", "javascript:alert(1)", "ftp://ftp.ub.edu/a.pdf",
                             "mailto:info@ub.edu", "smb://servidor/compartido", "www.ub.edu", "",
                             "http://usuario:clave@www.ub.edu", "data:text/html,hola"})
        EXPECT_FALSE(DireccionPermitida(QUrl(QString::fromLatin1(mala)), datos)) << mala;
}

TEST(DireccionPermitida, FilesOnlyInsideTheDataFolder)
{
    pruebas::CarpetaPrueba c(QStringLiteral("minima"), false);
    c.EscribirBytes(QStringLiteral("pdf/est/Becas.pdf"), "%PDF-1.4\n");
    const QString datos = c.Datos();
    EXPECT_TRUE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/est/Becas.pdf"))), datos));
    // The same file by a path that wanders out and back.
    EXPECT_TRUE(DireccionPermitida(
        QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/../pdf/est/Becas.pdf"))), datos));

    QTemporaryDir fuera;
    QFile f(fuera.filePath(QStringLiteral("ajeno.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(f.fileName()), datos));
    // Out through "..", to a folder beside the data folder whose name starts the same.
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("../norvela19_20x/a.pdf"))), datos));
    c.EscribirBytes(QStringLiteral("../norvela19_20x/a.pdf"), "x");
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("../norvela19_20x/a.pdf"))), datos));
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("../../etc/passwd"))), datos));
    // A link inside the data folder that points out of it.
    ASSERT_TRUE(QFile::link(f.fileName(), c.Ruta(QStringLiteral("pdf/enlace.pdf"))));
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/enlace.pdf"))), datos));
    // Only PDF documents of "pdf" and "pdf/est": not a link to another data
    // file, a text named ".pdf", a way out through "..", nor a deeper folder.
    c.EscribirBytes(QStringLiteral("ajustes"), "idioma=0\n");
    c.EscribirBytes(QStringLiteral("pdf/otra/Becas.pdf"), "%PDF-1.4\n");
    c.EscribirBytes(QStringLiteral("pdf/Bellas Artes.pdf"), "una nota\n");
    ASSERT_TRUE(QFile::link(c.Ruta(QStringLiteral("ajustes")), c.Ruta(QStringLiteral("pdf/ajustes.pdf"))));
    ASSERT_TRUE(QFile::link(c.Ruta(QStringLiteral("pdf/est/Becas.pdf")), c.Ruta(QStringLiteral("pdf/Becas.pdf"))));
    for (const char *mala : {"pdf/ajustes.pdf", "pdf/Bellas Artes.pdf", "pdf/../ajustes", "pdf/otra/Becas.pdf"})
        EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QString::fromLatin1(mala))), datos)) << mala;
    EXPECT_TRUE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/Becas.pdf"))), datos));
    // A missing file, a folder, and no data folder at all.
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/no_existe.pdf"))), datos));
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf"))), datos));
    EXPECT_FALSE(DireccionPermitida(QUrl::fromLocalFile(c.Ruta(QStringLiteral("pdf/est/Becas.pdf"))), QString()));
}
