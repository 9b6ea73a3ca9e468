#include "cases/store/mapped_read.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

namespace {

thread_local volatile sig_atomic_t reading = 0;  // guards alive on this thread
thread_local volatile sig_atomic_t failed = 0;
uintptr_t pageSize = 4096;
struct sigaction previous;

void OnBusError(int, siginfo_t* info, void*) {
    if (reading && info->si_addr) {
        void* page = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(info->si_addr) & ~(pageSize - 1));
        if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            failed = 1;
            return;  // the read is done again, on zero bytes
        }
    }
    // Not a read of ours: the instruction runs again under the handling the
    // process had before.
    ::sigaction(SIGBUS, &previous, nullptr);
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previous);
    });
}

}  // namespace

MappedRead::MappedRead() {
    InstallHandler();
    failed = 0;
    reading = reading + 1;
}

MappedRead::~MappedRead() { reading = reading - 1; }

bool MappedRead::Touch(const unsigned char* bytes, std::size_t size) {
    if (size == 0) return !failed;
    const volatile unsigned char* p = bytes;
    for (std::size_t at = 0; at < size; at += pageSize) (void)p[at];
    (void)p[size - 1];
    return !failed;
}
