#include <cstdio>
int main() {
    std::puts("tallyquill: the main window is not built yet");
    return 1;
}
