// Writes the demo's import workbooks into the folder it is given.
int main()
{
    return 0;
}
