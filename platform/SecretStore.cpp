#include "SecretStore.h"

#include <QEventLoop>
#include <QHash>
#include <QMutex>

#include <qt6keychain/keychain.h>

namespace SecretStore {
namespace {

struct State {
    QMutex lock;
    Backend backend = Backend::Desktop;
    QHash<QString, QString> memory;
};

State& state()
{
    static State s;
    return s;
}

Backend backend()
{
    QMutexLocker guard(&state().lock);
    return state().backend;
}

// Runs a keychain job to its end; the jobs are asynchronous.
bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

}  // namespace

bool Write(const QString& service, const QString& key, const QString& secret)
{
    switch (backend()) {
    case Backend::Unreachable:
        return false;
    case Backend::Memory: {
        QMutexLocker guard(&state().lock);
        state().memory.insert(service + QLatin1Char('/') + key, secret);
        return true;
    }
    case Backend::Desktop:
        break;
    }
    QKeychain::WritePasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job);
}

QString Read(const QString& service, const QString& key)
{
    switch (backend()) {
    case Backend::Unreachable:
        return {};
    case Backend::Memory: {
        QMutexLocker guard(&state().lock);
        return state().memory.value(service + QLatin1Char('/') + key);
    }
    case Backend::Desktop:
        break;
    }
    QKeychain::ReadPasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(key);
    return runJob(job) ? job.textData() : QString();
}

bool Remove(const QString& service, const QString& key)
{
    switch (backend()) {
    case Backend::Unreachable:
        return false;
    case Backend::Memory: {
        QMutexLocker guard(&state().lock);
        return state().memory.remove(service + QLatin1Char('/') + key) > 0;
    }
    case Backend::Desktop:
        break;
    }
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    return runJob(job);
}

void UseBackend(Backend b)
{
    QMutexLocker guard(&state().lock);
    state().backend = b;
    state().memory.clear();
}

}  // namespace SecretStore
