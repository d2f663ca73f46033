#include "CurlLibrary.h"

#include <dlfcn.h>

namespace {
// Debian's libcurl4 (the OpenSSL flavour, the one the headers come with) as soname 4.
QString libraryName = QStringLiteral("curl");
int libraryVersion = 4;

Expected<CurlLibrary> load()
{
    // The soname itself, straight to the loader: its own reason ("file too short", a missing
    // dependency) is what the user is told, not that of a fallback name that is not there either.
    const QByteArray name = ("lib" + libraryName + ".so." + QString::number(libraryVersion)).toLocal8Bit();
    void *library = ::dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char *why = ::dlerror();
        return Unexpected(why ? QString::fromLocal8Bit(why) : QString::fromLocal8Bit(name));
    }
    QString missing; // the first symbol that is not there
    auto resolve = [&](auto &slot, const char *symbol) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(library, symbol));
        if (!slot && missing.isEmpty()) missing = QString::fromLatin1(symbol) + " ontbreekt in " + QString::fromLocal8Bit(name);
    };
    CurlLibrary a;
    resolve(a.global_init, "curl_global_init");
    resolve(a.easy_init, "curl_easy_init");
    resolve(a.easy_setopt, "curl_easy_setopt");
    resolve(a.easy_perform, "curl_easy_perform");
    resolve(a.easy_getinfo, "curl_easy_getinfo");
    resolve(a.easy_cleanup, "curl_easy_cleanup");
    resolve(a.easy_strerror, "curl_easy_strerror");
    resolve(a.slist_append, "curl_slist_append");
    resolve(a.slist_free_all, "curl_slist_free_all");
    if (!missing.isEmpty()) {
        ::dlclose(library);
        return Unexpected(missing);
    }
    if (const CURLcode rc = a.global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK)
        return Unexpected(QString::fromLatin1(a.easy_strerror(rc)));
    return a;
}
}

Expected<const CurlLibrary *> CurlLibrary::get()
{
    static const Expected<CurlLibrary> once = load();
    if (!once) return Unexpected(once.error());
    return &*once;
}

void CurlLibrary::setLibrary(const QString &name, int version)
{
    libraryName = name;
    libraryVersion = version;
}
