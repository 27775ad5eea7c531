        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DEFB 1
        DEFB 1,2,3
        DEFB 0x10,20H,%101,101B,255
        DEFB "abc",13,0
        DEFB 0,"a"
        DEFB"a"
        DEFB VAL,OFS,LBL-LBL
        DEFB -1,-256
TBL DEFB 1,"a"
        DEFW LBL,VAL,OFS
        END
