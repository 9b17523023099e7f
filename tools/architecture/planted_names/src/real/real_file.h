/*
 * Declares an empty class template and a class with one instance and one static function.
 */
#pragma once

template <class T>
class AsyncValue {};

class RealType {
public:
    void realCall(int value);
    static void member();
};
